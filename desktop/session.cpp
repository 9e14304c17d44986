#include "session.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/input_script.h"
#include "engine/log.h"
#include "engine/sdl/sdl_input.h"
#include "engine/sdl/sdl_platform.h"
#include "engine/settings.h"
#include "engine/texture_cache.h"
#include "engine/view.h"
#include "autoplay.h"
#include "frame_stats.h"
#include "language.h"
#include "game_entry.h"
#include "kiosk.h"

namespace desktop {

namespace {

// Exit status when no window (or offscreen surface) could be made: scripts/play then goes offscreen.
constexpr int kNoWindow = 3;
constexpr int kNoResources = 4;

// A folder with at least one file in it; the game can show nothing without one.
bool holdsFiles(const std::string& folder) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) return true;
    return false;
}
// Time a frame may spend making textures of pictures decoded ahead (a background takes about 1 ms).
constexpr double kPictureBudgetSeconds = 0.003;

void say(const std::string& message) { std::fprintf(stderr, "picture-puzzles: %s\n", message.c_str()); }

// The demo plays from a fresh install and passes every level: unless told otherwise, it keeps its
// progress in a file of its own, removed at the end, and leaves the child's as it is.
struct DemoSettings {
    std::string path;
    ~DemoSettings() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(std::filesystem::path(path).parent_path(), ec);
    }
};

std::string demoSettingsPath() {
    std::error_code ec;
    std::string folder = (std::filesystem::temp_directory_path(ec) / "picture-puzzles-demo-XXXXXX").string();
    if (ec || !mkdtemp(folder.data())) return {};
    return folder + "/settings.txt";
}

std::string prepareSettingsPath(const Options& options) {
    std::string path = options.settings.empty() ? defaultSettingsPath() : options.settings;
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ec;
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
        std::filesystem::create_directories(folder, ec);
        if (ec) say("cannot make the settings folder " + folder.string() + ": " + ec.message() +
                    " (progress will not be saved)");
    }
    return path;
}

class FrameLoop : public FrameDriver {
public:
    FrameLoop(const Options& options, engine::sdl::SdlPlatform& platform, std::optional<engine::InputPlayback> replay)
        : options_(options), platform_(platform), replay_(std::move(replay)), shots_(options.screenshots) {
        std::stable_sort(shots_.begin(), shots_.end(),
                         [](const Screenshot& a, const Screenshot& b) { return a.afterSeconds < b.afterSeconds; });
        if (!options.record.empty()) recorder_.open(options.record, platform.outputSize());
        if (!options.statsFile.empty()) stats_.open(options.statsFile);
        auto& director = engine::Director::instance();
        interval_ = director.animationInterval() > 0 ? director.animationInterval() : 1.0 / 60.0;
        next_ = Clock::now();
    }

    int run() {
        if (options_.autoplay) {
            autoplay(*this, options_.demo ? childPace() : Pace{});
            if (options_.stay)
                while (frame()) {
                }
        } else {
            while (frame()) {
            }
        }
        if (recorder_.isOpen()) recorder_.finish(frame_, frame_ * interval_);
        return failedShots_ ? 1 : 0;
    }

    bool frame() override {
        if (ended_) return false;
        auto& director = engine::Director::instance();
        const auto start = Clock::now();
        pollEvents(interval_);
        if (closed_) return end();
        if (replay_) replay_->queueDue(frame_);
        director.mainLoopStep(interval_);
        ++frame_;
        takeDueScreenshots(frame_ * interval_);
        platform_.present();
        if (frame_ == 1) {
            firstFrameShown(Clock::now());
            platform_.openAudio();  // the first frame did not wait for the sound device
        }
        platform_.mixer().collectPreloads();
        platform_.finishDecodedImages(kPictureBudgetSeconds);
        const double work = std::chrono::duration<double>(Clock::now() - start).count();
        platform_.noteFrameTime(work);
        if (stats_.isOpen())
            stats_.write({frame_, director.time(), work * 1000, platform_.picturesDrawn(), pageOnShow()});
        if (options_.kiosk && exitGesture_.done(secondsSinceStart())) {
            say("kiosk mode ended with Ctrl+Shift+Q");
            return end();
        }
        if (finished()) return end();
        if (!platform_.isOffscreen()) pace(next_, interval_);
        return true;
    }

private:
    bool end() {
        ended_ = true;
        return false;
    }

    void firstFrameShown(Clock::time_point shown) {
        stats_.firstFrameShown(shown);
        if (options_.stats) {
            std::printf("picture-puzzles: first frame on screen %.1f ms after the program started\n", msSinceStart(shown));
            std::fflush(stdout);
        }
    }

    void pollEvents(double interval) {
        SDL_Event event;
        std::vector<engine::InputEvent> input;
        const bool ownInput = !replay_ && !options_.autoplay;  // else a replay or the demo owns the input
        while (SDL_PollEvent(&event)) {
            if (options_.kiosk) exitGesture_.see(event, secondsSinceStart());
            if (event.type == SDL_QUIT) {
                if (options_.kiosk) continue;  // the close button, Alt+F4: a child stays in the game
                closed_ = true;
                return;
            }
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) resized();
            if (event.type == SDL_KEYDOWN && event.key.repeat == 0 && windowKey(event.key.keysym.sym, ownInput))
                continue;
            if (!ownInput && (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP)) continue;
            input.clear();
            translator_.translate(event, platform_.outputSize(), input);
            if (!ownInput) continue;
            for (const auto& e : input) {
                engine::Director::instance().queueInput(e);
                if (recorder_.isOpen()) recorder_.write({frame_, frame_ * interval, e});
            }
        }
    }

    // Keys of the program rather than of the game: F11 for fullscreen (not in a kiosk, which stays
    // fullscreen), R for the level's prompt again. True when the key was one of them.
    bool windowKey(SDL_Keycode key, bool ownInput) {
        if (key == SDLK_F11) {
            if (!options_.kiosk) platform_.setFullscreen(!platform_.isFullscreen());
            return true;
        }
        if (key == SDLK_r && ownInput) {
            replayPrompt();
            return true;
        }
        return false;
    }

    static double secondsSinceStart() { return msSinceStart(Clock::now()) / 1000.0; }

    // The surface changed size: the view takes the new size and the game hears of a new surface.
    void resized() {
        engine::Size size = platform_.outputSize();
        if (engine::View* view = engine::View::shared()) {
            if (view->frameSize() == size) return;
            view->setFrameSize(size.width, size.height);
        }
        startGame(int(size.width), int(size.height));
    }

    void takeDueScreenshots(double now) {
        while (nextShot_ < shots_.size() && shots_[nextShot_].afterSeconds <= now + 1e-9) {
            const std::string& path = shots_[nextShot_++].path;
            if (platform_.saveScreenshot(path))
                std::printf("picture-puzzles: wrote %s\n", path.c_str());
            else
                ++failedShots_;
            std::fflush(stdout);
        }
    }

    bool finished() const {
        auto& director = engine::Director::instance();
        if (platform_.quitRequested() || director.hasEnded()) return true;
        if (options_.frames > 0 && frame_ >= options_.frames) return true;
        if (options_.autoplay) return false;  // the demo says when it is done
        bool shotsDone = nextShot_ >= shots_.size();
        if (replay_ && !options_.stay) return replay_->finished(frame_) && shotsDone;
        // Offscreen nobody can close the window: stop when the screenshots are written.
        return platform_.isOffscreen() && !replay_ && options_.frames == 0 && shotsDone;
    }

    // A steady clock: frame n starts at n intervals; after a long stall the clock restarts
    // instead of racing to catch up.
    static void pace(Clock::time_point& next, double interval) {
        next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval));
        auto now = Clock::now();
        if (now > next + std::chrono::milliseconds(250))
            next = now;
        else
            std::this_thread::sleep_until(next);
    }

    const Options& options_;
    engine::sdl::SdlPlatform& platform_;
    std::optional<engine::InputPlayback> replay_;
    engine::InputScriptWriter recorder_;
    engine::sdl::InputTranslator translator_;
    ExitGesture exitGesture_;
    FrameStatsFile stats_;
    std::vector<Screenshot> shots_;
    std::size_t nextShot_ = 0;
    int failedShots_ = 0;
    long frame_ = 0;
    double interval_ = 1.0 / 60.0;
    Clock::time_point next_;
    bool closed_ = false;
    bool ended_ = false;
};

}  // namespace

int runSession(const Options& given) {
    Options options = given;
    std::optional<engine::InputPlayback> replay;
    if (!options.replay.empty()) {
        engine::InputScript script;
        if (!engine::loadInputScript(options.replay, script)) return 1;
        engine::Size recorded = script.window;
        if (recorded.width > 0 && !options.sizeGiven) {
            options.width = int(recorded.width);
            options.height = int(recorded.height);
        } else if (recorded.width > 0 && (int(recorded.width) != options.width || int(recorded.height) != options.height)) {
            say("the recording was made at " + std::to_string(int(recorded.width)) + "x" +
                std::to_string(int(recorded.height)) + "; its touches land elsewhere at this size");
        }
        replay.emplace(std::move(script));
    }

    std::error_code ec;
    if (!std::filesystem::is_directory(options.resources, ec) || !holdsFiles(options.resources)) {
        say("the resources folder '" + options.resources + "' " +
            (std::filesystem::exists(options.resources, ec) ? "holds no files" : "does not exist") +
            ": there is nothing to show (build the game first, or give --resources DIR)");
        return kNoResources;
    }
    engine::setResourceRoot(options.resources);
    // Files missing or unreadable are summed up in one line at the end, not one line each.
    engine::collectResourceProblems(true);
    std::string languageNote;
    useLanguage(wantedLanguage(options.lang), languageNote);
    if (!languageNote.empty()) say(languageNote);

    engine::sdl::PlatformConfig config;
    config.width = options.width;
    config.height = options.height;
    config.offscreen = options.offscreen;
    config.accelerated = options.accelerated;
    if (options.gles2) config.renderer = engine::sdl::RendererKind::Gles2;
    config.silentAudio = options.offscreen;
    config.deferAudio = true;
    config.openOutputLater = true;
    config.fullscreen = options.fullscreen && !options.offscreen;
    config.keepRunning = options.kiosk;
    engine::sdl::SdlPlatform platform(config);
    if (!platform.started()) {
        say(platform.error());
        return kNoWindow;
    }
    engine::setPlatform(&platform);
    engine::AudioEngine::instance().setBackend(&platform.audio());
    DemoSettings demoSettings;
    if (options.demo && options.settings.empty()) {
        demoSettings.path = demoSettingsPath();
        if (demoSettings.path.empty()) {
            say("cannot make a settings file for the demo; it would change your progress, so it does not start");
            return 1;
        }
        options.settings = demoSettings.path;
    }
    engine::Settings::instance().setPath(prepareSettingsPath(options));
    auto uninstall = [&] {
        // Textures go back to the renderer before it closes; the sound device is left to the exit.
        platform.leaveAudioUntilExit();
        engine::Director::instance().reset();
        engine::AudioEngine::instance().setBackend(nullptr);
        engine::setPlatform(nullptr);
    };

    // The title page is built, and its pictures start decoding, while the window is made; a
    // fullscreen window is made first, for the title page to fit the screen it gets.
    if (!config.fullscreen) startGame(options.width, options.height);
    if (!platform.openOutput()) {
        say(platform.error());
        uninstall();
        return kNoWindow;
    }
    if (config.fullscreen) startGame(int(platform.outputSize().width), int(platform.outputSize().height));
    if (options.kiosk) say("kiosk mode: hold Ctrl+Shift+Q for two seconds to end the game");
    if (options.level > 0) openLevel(options.level, options.stage);
    if (options.stats) engine::Director::instance().setDisplayStats(true);

    int status = FrameLoop(options, platform, std::move(replay)).run();
    uninstall();
    const std::string missing = engine::resourceProblemSummary();
    if (!missing.empty()) say(missing + " (the game played on without them)");
    return status;
}

}  // namespace desktop
