// From starting the program to its first title-page frame on screen, offscreen, and to its exit:
// the program is run with --frames 1 and --stats-file, which says when (on the monotonic clock
// this process shares) the first frame was shown. The iteration time is exec to exit;
// first_frame_ms is exec to the first frame (goal: 50 ms). bench/startup-compare does the same
// for several builds side by side, and in a window under Xvfb.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

#ifdef PP_DESKTOP_PROGRAM
void BM_ProgramStartToFirstTitleFrame(benchmark::State& state) {
    std::string dir = std::filesystem::temp_directory_path() / "pp-desktop-bench-start";
    std::filesystem::create_directories(dir);
    const std::string stats = dir + "/stats.txt";
    std::vector<std::string> args = {PP_DESKTOP_PROGRAM, "--offscreen", "--frames",      "1",  "--resources",
                                     PP_RESOURCES_DIR,   "--settings",  dir + "/settings.txt", "--stats-file", stats};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    double firstFrame = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the program");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program failed");
            break;
        }
        std::ifstream in(stats);
        for (std::string line; std::getline(in, line);) {
            const auto at = line.find("shown_ns=");
            if (line.rfind("# first_frame", 0) != 0 || at == std::string::npos) continue;
            const long long shown = std::stoll(line.substr(at + 9));
            const long long began = std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
            firstFrame += double(shown - began) / 1e6;
        }
    }
    state.counters["first_frame_ms"] = firstFrame / double(std::max<benchmark::IterationCount>(1, state.iterations()));
    posix_spawn_file_actions_destroy(&quiet);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ProgramStartToFirstTitleFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
#endif

}  // namespace
