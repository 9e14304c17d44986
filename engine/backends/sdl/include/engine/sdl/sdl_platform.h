#pragma once
// The desktop platform: draws the scene with SDL2's software renderer into a window or, offscreen,
// into a memory surface (the same renderer, so screenshots match the window pixel for pixel).

#include <memory>
#include <string>

#include "engine/platform.h"
#include "engine/draw_list.h"
#include "engine/sdl/mixer_audio.h"
#include "engine/sdl/stats_overlay.h"
#include "engine/types.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine::sdl {

struct PlatformConfig {
    int width = 800;
    int height = 480;
    /// Draw into a memory surface: no window, no display needed.
    bool offscreen = false;
    bool resizable = true;
    /// Use SDL's dummy audio driver whatever devices exist (offscreen runs faster than real time).
    bool silentAudio = false;
    std::string title = "Picture Puzzles";
};

/// An RGBA colour read back from the drawn frame.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

class SdlPlatform : public Platform {
public:
    /// Opens the window or the offscreen surface, and the audio. On failure ok() is false and
    /// error() says why; the object must then not be installed.
    explicit SdlPlatform(const PlatformConfig& config);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    bool isOffscreen() const { return window_ == nullptr; }

    // Platform
    bool loadImage(const std::string& path, int& width, int& height, void*& handle) override;
    void releaseImage(void* handle) override;
    AudioBackend& audio() override { return *audio_; }
    void drawScene(Scene& scene, bool showStats) override;
    void graphicsStep(GraphicsStep step) override;
    void requestQuit() override { quitRequested_ = true; }

    bool quitRequested() const { return quitRequested_; }
    /// The size drawn into, in pixels (follows the window when it is resized).
    Size outputSize() const;
    /// Shows the drawn frame in the window (nothing to do offscreen).
    void present();
    /// Writes the frame drawn last as a PNG (through a temporary file, so readers never see half
    /// a file); false with a message on failure.
    bool saveScreenshot(const std::string& path) const;
    /// One pixel of the frame drawn last (view coordinates, origin top-left).
    Rgba readPixel(int x, int y) const;
    /// Pictures drawn in the last frame (invisible, transparent and off-screen ones are skipped).
    int picturesDrawn() const { return picturesDrawn_; }
    /// Tells the statistics overlay how long the last frame's work took.
    void noteFrameTime(double seconds) { stats_.noteFrame(seconds); }

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    MixerAudio& mixer() { return *audio_; }

private:
    std::string error_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen target
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<MixerAudio> audio_;
    StatsOverlay stats_;
    std::vector<DrawItem> drawList_;
    int picturesDrawn_ = 0;
    bool quitRequested_ = false;
    bool sdlStarted_ = false;
};

}  // namespace engine::sdl
