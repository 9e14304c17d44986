// A level switch as the pass flow makes it: the level is built into the layer (the one on show
// is cleared first) and the frame that follows runs, which releases the old nodes and draws the
// new level. Images are in the texture cache after the first build, as after a first visit.
// Wall time is what counts: every build stores the page state with a synced flush, and on a disk
// that wait is most of a build.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_game.h"
#include "core/globals.h"
#include "core/level_table.h"
#include "driver.h"

namespace {

// Builds level n and runs one frame; false unless level n is on show afterwards.
bool buildAndShow(GameDriver& d, int n) {
    buildLevel(d.layer(), n);
    d.frame();
    return currentLevel == n && Page_status == 3;
}

void BM_BuildLevel(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    GameDriver d;
    if (!gamebench::openLevelSelect(d)) return state.SkipWithError("the level select did not open");
    for (auto _ : state) {
        if (!buildAndShow(d, n)) {
            state.SkipWithError("the level was not built");
            break;
        }
    }
    state.counters["nodes"] = static_cast<double>(d.nodes().size());
    state.counters["drawn"] = static_cast<double>(d.platform().lastDrawList().size());
}
BENCHMARK(BM_BuildLevel)->DenseRange(1, 10)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Levels 11 to 60 one after another; per_level is the wall time of one build and its frame.
void BM_BuildLevels11To60(benchmark::State& state) {
    GameDriver d;
    if (!gamebench::openLevelSelect(d)) return state.SkipWithError("the level select did not open");
    int failed = 0;
    for (auto _ : state) {
        for (int n = 11; n <= 60 && !failed; ++n)
            if (!buildAndShow(d, n)) failed = n;
        if (failed) {
            state.SkipWithError(("level " + std::to_string(failed) + " was not built").c_str());
            break;
        }
    }
    state.counters["per_level"] =
        benchmark::Counter(50, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BuildLevels11To60)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
