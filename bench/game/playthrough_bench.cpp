// The whole game headless from a fresh install: the title page, the level select, level 1 from
// its button, then levels 2 to 10 by the pass flow alone, as the solver plays them, until level
// 11 is on show. The game's time is the same in every run; the wall time is what is measured.
//
// Each run is played by a child forked from this process, which never plays itself, so the
// game's globals start from their values at load as in a first start; the child times itself
// and hands back what it saw.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "core/globals.h"
#include "core/settings_keys.h"
#include "driver.h"
#include "engine/director.h"
#include "pages/level_select.h"
#include "solver/driver_player.h"

namespace {

// Plain data, written whole through a pipe.
struct Run {
    double seconds = 0;      // wall time from the new install to level 11 on show
    long frames = 0;         // frames the engine ran in that time
    double gameSeconds = 0;  // game time in that time
    int storedLevel = 0;     // "Level" as stored on disk at the end
    char error[96] = {};     // what went wrong, when something did
};

void fail(Run& run, const std::string& what) { std::snprintf(run.error, sizeof run.error, "%s", what.c_str()); }

Run playOnce() {
    Run run;
    const auto start = std::chrono::steady_clock::now();
    GameDriver d;
    d.bootToLevelSelect();
    if (Page_status != 2) {
        fail(run, "the level select did not open");
        return run;
    }
    d.tapNode(LS_PAGE_1_Level_1);
    DriverPlayer player(d);
    for (int n = 1; n <= 10; ++n) {
        if (currentLevel != n || Page_status != 3 || !solver::solveAndPass(player)) {
            fail(run, "level " + std::to_string(n) + " was not shown or did not pass");
            return run;
        }
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.frames = engine::Director::instance().frameCount();
    run.gameSeconds = d.now();
    run.storedLevel = d.storedInt(keys::Level);
    if (currentLevel != 11 || Page_status != 3) fail(run, "level 11 is not on show after level 10");
    return run;
}

// Plays one run in a child process; false when the child could not run or report.
bool playInChild(Run& run) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    std::fflush(nullptr);  // the child must not write out our buffered output again
    const pid_t pid = fork();
    if (pid < 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        return false;
    }
    if (pid == 0) {
        close(pipeFds[0]);
        const Run result = playOnce();  // the driver and its settings folder are gone by now
        const bool sent = write(pipeFds[1], &result, sizeof result) == static_cast<ssize_t>(sizeof result);
        _exit(sent ? 0 : 1);
    }
    close(pipeFds[1]);
    char* into = reinterpret_cast<char*>(&run);
    std::size_t got = 0;
    while (got < sizeof run) {
        const ssize_t n = read(pipeFds[0], into + got, sizeof run - got);
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return got == sizeof run && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_PlaythroughFreshInstallToLevel11(benchmark::State& state) {
    long frames = -1;
    double gameSeconds = 0;
    double wall = 0;
    double framesPlayed = 0;
    for (auto _ : state) {
        Run run;
        if (!playInChild(run)) {
            state.SkipWithError("the run could not be played in a child process");
            break;
        }
        if (run.error[0]) {
            state.SkipWithError(run.error);
            break;
        }
        if (run.storedLevel != 11) {
            state.SkipWithError(("\"Level\" " + std::to_string(run.storedLevel) + " is stored, not 11").c_str());
            break;
        }
        if (frames >= 0 && run.frames != frames) {
            state.SkipWithError("two runs took different numbers of frames");
            break;
        }
        frames = run.frames;
        gameSeconds = run.gameSeconds;
        state.SetIterationTime(run.seconds);
        wall += run.seconds;
        framesPlayed += static_cast<double>(run.frames);
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["game_s"] = gameSeconds;
    if (framesPlayed > 0) state.counters["us_per_frame"] = 1e6 * wall / framesPlayed;
}
BENCHMARK(BM_PlaythroughFreshInstallToLevel11)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
