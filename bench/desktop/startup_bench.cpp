// From starting the program to its first drawn title-page frame, offscreen: the program is run
// with --frames 1, so the time also holds its (short) shutdown.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

#ifdef PP_DESKTOP_PROGRAM
void BM_ProgramStartToFirstTitleFrame(benchmark::State& state) {
    std::string dir = std::filesystem::temp_directory_path() / "pp-desktop-bench-start";
    std::filesystem::create_directories(dir);
    std::vector<std::string> args = {PP_DESKTOP_PROGRAM, "--offscreen", "--frames", "1", "--resources",
                                     PP_RESOURCES_DIR,   "--settings",  dir + "/settings.txt"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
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
    }
    posix_spawn_file_actions_destroy(&quiet);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ProgramStartToFirstTitleFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
#endif

}  // namespace
