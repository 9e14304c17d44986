// The whole game headless from a fresh install: the title page, the level select, level 1 from
// its button, then levels 2 to 10 by the pass flow alone, as the solver plays them, until level
// 11 is on show; and every level the solver knows. The game's time is the same in every run; the
// wall time is what is measured.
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
#include "solver/solver.h"

namespace {

// Plain data, written whole through a pipe.
struct Run {
    double seconds = 0;      // wall time from the new install to level 11 on show
    long frames = 0;         // frames the engine ran in that time
    double gameSeconds = 0;  // game time in that time
    int storedLevel = 0;     // "Level" as stored on disk at the end
    int levelsPlayed = 0;    // levels passed
    int levelsFailed = 0;    // levels with a solution that did not pass
    char error[96] = {};     // what went wrong, when something did
};

void fail(Run& run, const std::string& what) { std::snprintf(run.error, sizeof run.error, "%s", what.c_str()); }

// A fresh install booted to the level select, `body` played on it, and the time it took.
template <class Body>
Run timedRun(Body body) {
    Run run;
    const auto start = std::chrono::steady_clock::now();
    GameDriver d;
    d.bootToLevelSelect();
    if (Page_status != 2) {
        fail(run, "the level select did not open");
        return run;
    }
    DriverPlayer player(d);
    if (!body(d, player, run)) return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.frames = engine::Director::instance().frameCount();
    run.gameSeconds = d.now();
    run.storedLevel = d.storedInt(keys::Level);
    return run;
}

Run playOnce() {
    return timedRun([](GameDriver& d, DriverPlayer& player, Run& run) {
        d.tapNode(LS_PAGE_1_Level_1);
        for (int n = 1; n <= 10; ++n) {
            if (currentLevel != n || Page_status != 3 || !solver::solveAndPass(player)) {
                fail(run, "level " + std::to_string(n) + " was not shown or did not pass");
                return false;
            }
        }
        if (currentLevel != 11 || Page_status != 3) fail(run, "level 11 is not on show after level 10");
        return true;
    });
}

// Every level the solver knows: the pass flow opens the next level, and one it did not open
// (after a level without a solution) is opened as its button does.
Run playEveryKnownLevel() {
    return timedRun([](GameDriver& d, DriverPlayer& player, Run& run) {
        const solver::Playthrough played = solver::playKnownLevels(player, [&](int n) {
            if (Page_status == 3) d.back();
            if (Page_status == 2) d.advance(1.0);
            if (Page_status != 2) return;
            (d.layer()->*levelButtonCallback[(n - 1) / 20][(n - 1) % 20])(nullptr);
            d.frame();
        });
        run.levelsPlayed = static_cast<int>(played.played.size());
        run.levelsFailed = static_cast<int>(played.failed.size());
        if (played.played.empty()) fail(run, "no level passed");
        return true;
    });
}

// Plays one run in a child process; false when the child could not run or report.
bool playInChild(Run& run, Run (*play)()) {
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
        const Run result = play();  // the driver and its settings folder are gone by now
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
        if (!playInChild(run, playOnce)) {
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

// The game time played over the wall time it took is how much faster than real time the game
// runs headless (goal: 300 times).
void BM_PlaythroughEveryKnownLevel(benchmark::State& state) {
    Run last;
    for (auto _ : state) {
        if (!playInChild(last, playEveryKnownLevel)) {
            state.SkipWithError("the run could not be played in a child process");
            break;
        }
        if (last.error[0]) {
            state.SkipWithError(last.error);
            break;
        }
        state.SetIterationTime(last.seconds);
    }
    state.counters["levels"] = last.levelsPlayed;
    state.counters["not_passed"] = last.levelsFailed;
    state.counters["frames"] = static_cast<double>(last.frames);
    state.counters["game_s"] = last.gameSeconds;
    if (last.seconds > 0) state.counters["x_real_time"] = last.gameSeconds / last.seconds;
}
BENCHMARK(BM_PlaythroughEveryKnownLevel)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
