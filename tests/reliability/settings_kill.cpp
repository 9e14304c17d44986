// Crash consistency of the settings store: a child saves in a loop as the game does (progress
// that only grows, the sound switch flipping with it) and is killed at a random moment; then the
// file must read cleanly, hold one whole save (never a mix of two), "Level" must never have gone
// down, and the temporary file a killed save may leave must be gone after the next start.
//
//   settings_kill [trials] [seed]

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/settings.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// What one save of level n stores: every value follows from n, so a mix of two saves shows.
void storeSave(engine::Settings& s, int n) {
    s.setInt("Level", n);
    s.setBool("Music", n % 2 == 1);
    s.setInt("Page_status", n % 3 + 1);
    s.setBool("Set1", n % 5 == 0);
}

bool holdsOneSave(engine::Settings& s, int n) {
    return s.getBool("Music", n % 2 == 0) == (n % 2 == 1) && s.getInt("Page_status", 0) == n % 3 + 1 &&
           s.getBool("Set1", n % 5 != 0) == (n % 5 == 0);
}

[[noreturn]] void saveForever(int ready) {
    engine::Settings& s = engine::Settings::instance();
    s.reload();  // a fresh start, as the game's
    int level = s.getInt("Level", 0);
    for (bool first = true;; first = false) {
        storeSave(s, ++level);
        if (!s.flush()) _exit(2);
        if (first && write(ready, "w", 1) != 1) _exit(3);  // saving: the kill may come from now on
    }
}

int temporariesBeside(const std::string& folder) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().rfind("settings.txt.", 0) == 0) ++n;
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    const long trials = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 10000;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : std::random_device{}();
    if (trials <= 0) {
        std::fprintf(stderr, "usage: settings_kill [trials > 0] [seed]\n");
        return 2;
    }
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/pp-kill-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::perror("settings_kill: mkdtemp");
        return 2;
    }
    const std::string folder = pattern;
    engine::Settings& store = engine::Settings::instance();
    store.setPath(folder + "/settings.txt");

    // How long one save takes here, so that the kills fall all over it.
    const auto calibrateStart = Clock::now();
    constexpr int kCalibration = 50;
    for (int n = 1; n <= kCalibration; ++n) {
        storeSave(store, n);
        store.flush();
    }
    const double saveUs = std::chrono::duration<double, std::micro>(Clock::now() - calibrateStart).count() / kCalibration;
    std::printf("settings_kill: seed %u, %ld trials, one save takes %.0f us here (replay: settings_kill %ld %u)\n", seed,
                trials, saveUs, trials, seed);
    std::fflush(stdout);

    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> killAfterUs(0, static_cast<int>(3 * saveUs) + 1);
    int lastLevel = kCalibration, leftTemporaries = 0, failures = 0;
    const auto start = Clock::now();
    for (long trial = 1; trial <= trials && failures == 0; ++trial) {
        int ready[2];
        if (pipe(ready) != 0) return 2;
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0) return 2;
        if (child == 0) {
            close(ready[0]);
            saveForever(ready[1]);
        }
        close(ready[1]);
        char byte = 0;
        const bool started = read(ready[0], &byte, 1) == 1;
        close(ready[0]);
        usleep(static_cast<useconds_t>(killAfterUs(rng)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        auto fail = [&](const std::string& what) {
            std::printf("settings_kill: trial %ld (seed %u): %s\n", trial, seed, what.c_str());
            ++failures;
        };
        if (!started || !WIFSIGNALED(status)) {
            fail("the saving child stopped by itself (status " + std::to_string(status) + ")");
            break;
        }

        if (temporariesBeside(folder) > 0) ++leftTemporaries;
        store.reload();  // the next start
        const int level = store.getInt("Level", 0);
        if (store.fileState() != engine::Settings::FileState::Clean)
            fail("the file does not read cleanly");
        else if (level < lastLevel)
            fail("\"Level\" went down from " + std::to_string(lastLevel) + " to " + std::to_string(level));
        else if (!holdsOneSave(store, level))
            fail("the file mixes two saves (Level " + std::to_string(level) + ")");
        else if (temporariesBeside(folder) > 0)
            fail("a file beside the settings is left after the next start");
        lastLevel = level;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("settings_kill: %ld trials in %.1f s: %d failed; \"Level\" grew to %d; %d kills left a temporary "
                "file, each removed at the next start\n",
                trials, seconds, failures, lastLevel, leftTemporaries);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return failures == 0 ? 0 : 1;
}
