// Level switches on the desktop's SDL renderer with real PNG decoding: each level built into the
// running game and its first frame drawn, cold (no picture in memory) and warm (built again,
// as after a first visit or a prefetch during the pass banner). Beside them, what decoding the
// level's pictures costs one after another (from the PNGs, and from their packed form as the
// desktop reads them), and spread over the decoder's worker threads.
//
// Goals: warm ≤ 5 ms; cold ≤ 1.2 × the serial decode time + 5 ms; the workers decode the same
// pictures at least 1.8 times faster than one thread (png_workers_ms against png_1_thread_ms for
// the PNGs; decode_workers_ms against decode_1_thread_ms for what the desktop reads).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/native_init.h"
#include "core/HelloWorld.h"
#include "core/globals.h"
#include "core/level_table.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/sdl/image_decoder.h"
#include "engine/sdl/sdl_platform.h"
#include "engine/settings.h"
#include "engine/texture_cache.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

using DecodeFn = bool (*)(const std::string&, engine::sdl::DecodedImage&);

// Decodes every file on this thread; returns the pixels decoded.
double decodeSerially(const std::vector<std::string>& files, DecodeFn decode) {
    double pixels = 0;
    for (const std::string& f : files) {
        engine::sdl::DecodedImage image;
        decode(f, image);
        pixels += double(image.width) * image.height;
    }
    return pixels;
}

// Decodes every file on as many plain threads as the decoder would use, each taking the next file.
void decodeOnThreads(const std::vector<std::string>& files, DecodeFn decode) {
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < engine::sdl::ImageDecoder::defaultThreads(); ++t)
        threads.emplace_back([&] {
            for (std::size_t i; (i = next++) < files.size();) {
                engine::sdl::DecodedImage image;
                decode(files[i], image);
            }
        });
    for (auto& t : threads) t.join();
}

// The game running offscreen on the SDL platform, as the desktop program runs it.
class DesktopGame {
public:
    DesktopGame() : dir_(std::filesystem::temp_directory_path() / "pp-level-switch-bench") {
        std::filesystem::create_directories(dir_);
        engine::setResourceRoot(PP_RESOURCES_DIR);
        engine::sdl::PlatformConfig config;
        config.offscreen = true;
        config.silentAudio = true;
        platform_ = std::make_unique<engine::sdl::SdlPlatform>(config);
        if (!platform_->ok()) return;
        engine::setPlatform(platform_.get());
        engine::AudioEngine::instance().setBackend(&platform_->audio());
        engine::Settings::instance().setPath(dir_ + "/settings.txt");
        pp_native_init(800, 480);
        frame();
    }
    ~DesktopGame() {
        engine::Director::instance().reset();
        engine::AudioEngine::instance().setBackend(nullptr);
        engine::setPlatform(nullptr);
        platform_.reset();
        std::filesystem::remove_all(dir_);
    }
    bool ok() const { return platform_ && platform_->ok() && mainLayer(); }
    void frame() { engine::Director::instance().mainLoopStep(1.0 / 60); }
    // Builds level n and draws its first frame; false unless it is on show.
    bool show(int n) {
        buildLevel(mainLayer(), n);
        frame();
        return Page_status == 3 && currentLevel == n;
    }
    // Nothing of the level on show stays in memory: the next build starts cold.
    void forget() {
        mainLayer()->removeAllChildren(true);
        frame();
        engine::TextureCache::instance().removeUnused();
    }

private:
    std::string dir_;
    std::unique_ptr<engine::sdl::SdlPlatform> platform_;
};

DesktopGame& game() {
    static DesktopGame* g = new DesktopGame();  // one game for every level, as in a playthrough
    return *g;
}

void BM_LevelSwitch(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    DesktopGame& g = game();
    if (!g.ok()) return state.SkipWithError("the game did not start on the SDL platform");
    auto& cache = engine::TextureCache::instance();
    double cold = 0, warm = 0, png = 0, pngThreads = 0, serial = 0, parallel = 0, pixels = 0;
    std::size_t pictures = 0;
    for (auto _ : state) {
        g.forget();
        const std::vector<std::string> before = cache.names();
        auto start = Clock::now();
        if (!g.show(n)) return state.SkipWithError("the level was not built");
        const double coldMs = msSince(start);
        start = Clock::now();
        g.show(n);
        const double warmMs = msSince(start);
        state.SetIterationTime(coldMs / 1000);
        cold += coldMs;
        warm += warmMs;

        // The level's own pictures: what the cold build brought into the cache.
        std::vector<std::string> files;
        const std::set<std::string> had(before.begin(), before.end());
        for (const std::string& name : cache.names())
            if (!had.count(name)) files.push_back(engine::resourcePath(name));
        pictures = files.size();
        start = Clock::now();
        pixels = decodeSerially(files, engine::sdl::decodeImageFile);
        png += msSince(start);
        start = Clock::now();
        decodeOnThreads(files, engine::sdl::decodeImageFile);
        pngThreads += msSince(start);
        start = Clock::now();
        decodeSerially(files, engine::sdl::decodePicture);
        serial += msSince(start);
        engine::sdl::ImageDecoder workers(engine::sdl::ImageDecoder::defaultThreads());
        start = Clock::now();
        std::vector<std::shared_ptr<engine::sdl::DecodeJob>> jobs;
        for (const std::string& f : files) jobs.push_back(workers.submit(f));
        for (const auto& job : jobs) workers.take(job);
        parallel += msSince(start);
    }
    const double runs = double(state.iterations());
    state.counters["cold_ms"] = cold / runs;
    state.counters["warm_ms"] = warm / runs;
    state.counters["png_1_thread_ms"] = png / runs;
    state.counters["png_workers_ms"] = pngThreads / runs;
    state.counters["decode_1_thread_ms"] = serial / runs;
    state.counters["decode_workers_ms"] = parallel / runs;
    state.counters["workers_speedup"] = parallel > 0 ? serial / parallel : 0;
    state.counters["cold_goal_ms"] = 1.2 * serial / runs + 5;
    state.counters["pictures"] = double(pictures);
    state.counters["Mpixels"] = pixels / 1e6;
}
BENCHMARK(BM_LevelSwitch)->DenseRange(1, 60)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Every level's pictures at once, so the comparison of one thread with the workers is not lost in
// the few hundred microseconds a single level takes: the decode rate itself, in Mpixel/s.
void BM_DecodeEveryLevelPicture(benchmark::State& state) {
    const bool packed = state.range(0) != 0;
    std::vector<std::string> files;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(PP_RESOURCES_DIR, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind("Level", 0) == 0 && it->path().extension() == ".png") files.push_back(it->path().string());
    }
    if (files.empty()) return state.SkipWithError("no level pictures in the resources folder");
    const DecodeFn decode = packed ? engine::sdl::decodePicture : engine::sdl::decodeImageFile;
    double serial = 0, parallel = 0, pixels = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        pixels = decodeSerially(files, decode);
        serial += msSince(start);
        start = Clock::now();
        decodeOnThreads(files, decode);
        const double ms = msSince(start);
        parallel += ms;
        state.SetIterationTime(ms / 1000);
    }
    const double runs = double(state.iterations());
    state.counters["pictures"] = double(files.size());
    state.counters["Mpixels"] = pixels / 1e6;
    state.counters["one_thread_ms"] = serial / runs;
    state.counters["workers_ms"] = parallel / runs;
    state.counters["workers"] = engine::sdl::ImageDecoder::defaultThreads();
    state.counters["speedup"] = parallel > 0 ? serial / parallel : 0;
    state.counters["Mpixel_per_s_one_thread"] = serial > 0 ? pixels / 1e6 / (serial / runs / 1000) : 0;
}
BENCHMARK(BM_DecodeEveryLevelPicture)->ArgName("packed")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
