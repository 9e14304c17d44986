// One frame of the busiest screens: a celebration running over a solved level (the rainbow of
// level 1, the two-part celebration of level 2), and the level select with every level open.
#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "core/globals.h"
#include "core/level_table.h"
#include "driver.h"
#include "pages/level_select.h"
#include "solver/driver_player.h"
#include "solver/level_entry.h"

namespace {

// Builds level n, plays its solution and runs frames until its celebration has started.
bool startCelebration(GameDriver& d, solver::Player& player, int n) {
    buildLevel(d.layer(), n);
    d.frame();
    if (currentLevel != n || !solver::solve(player)) return false;
    for (int i = 0; i < 600 && !celebrating(); ++i) d.frame();
    return celebrating() && currentLevel == n;
}

// How many frames after its start the celebration is still running when they end (the frame
// after them is the pass flow's, which builds the next level); 0 when it never starts or ends.
int celebrationLength(GameDriver& d, solver::Player& player, int n) {
    if (!startCelebration(d, player, n)) return 0;
    for (int frames = 0; frames < 6000; ++frames) {
        d.frame();
        if (!celebrating()) return frames;
    }
    return 0;
}

void BM_FrameDuringCelebration(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    GameDriver d;
    DriverPlayer player(d);
    if (!gamebench::openLevelSelect(d)) return state.SkipWithError("the level select did not open");
    const int length = celebrationLength(d, player, n);
    if (length == 0) return state.SkipWithError("the celebration did not start and end");

    // Every frame of the celebration is timed in turn; between two runs of it the level is
    // built and solved again, untimed.
    int left = 0;
    double drawn = 0;
    for (auto _ : state) {
        if (left == 0) {
            state.PauseTiming();
            const bool started = startCelebration(d, player, n);
            state.ResumeTiming();
            if (!started) {
                state.SkipWithError("the celebration did not start again");
                break;
            }
            left = length;
        }
        d.frame();
        --left;
        drawn += static_cast<double>(d.platform().lastDrawList().size());
        if (!celebrating()) {
            state.SkipWithError("a frame after the celebration was timed");
            break;
        }
    }
    state.counters["drawn"] = benchmark::Counter(drawn, benchmark::Counter::kAvgIterations);
    state.counters["celebration_frames"] = length;
}
BENCHMARK(BM_FrameDuringCelebration)->ArgName("level")->Arg(1)->Arg(2);

void BM_FrameOnLevelSelect(benchmark::State& state) {
    GameDriver d;
    if (!gamebench::openLevelSelect(d)) return state.SkipWithError("the level select did not open");
    for (auto _ : state) d.frame();
    if (Page_status != 2 || LS_PAGE_INDEX_1->position() != engine::Vec2(0, 0))
        state.SkipWithError("the level select did not stay on its first page");
    state.counters["drawn"] = static_cast<double>(d.platform().lastDrawList().size());
}
BENCHMARK(BM_FrameOnLevelSelect);

}  // namespace
