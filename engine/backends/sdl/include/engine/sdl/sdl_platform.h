#pragma once
// The desktop platform: draws the scene with SDL2's software renderer into a window or, offscreen,
// into a memory surface (the same renderer, so screenshots match the window pixel for pixel); or,
// in a window, with the GLES2 renderer the browser and a phone use.

#include <memory>
#include <string>

#include "engine/platform.h"
#include "engine/draw_list.h"
#include "engine/sdl/image_decoder.h"
#include "engine/sdl/mixer_audio.h"
#include "engine/sdl/stats_overlay.h"
#include "engine/types.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine::sdl {

class SdlImage;
class SdlTextureMaker;
class TextureMaker;
class Gles2Window;

/// What draws the frames.
enum class RendererKind {
    Sdl,    ///< SDL2's software renderer (window or offscreen)
    Gles2,  ///< the GLES2 renderer in an OpenGL ES 2 context of the window (no offscreen)
};

struct PlatformConfig {
    int width = 800;
    int height = 480;
    /// Threads that decode pictures (0: up to four, never more than the machine has cores).
    int decodeThreads = 0;
    /// Draw into a memory surface: no window, no display needed.
    bool offscreen = false;
    bool resizable = true;
    /// A window drawn by SDL's accelerated renderer (OpenGL) instead of the software one; the
    /// offscreen surface is always drawn in software.
    bool accelerated = false;
    /// Use SDL's dummy audio driver whatever devices exist (offscreen runs faster than real time).
    bool silentAudio = false;
    /// Open the audio device only at openAudio() (the first frame need not wait for it).
    bool deferAudio = false;
    /// Open the window (or offscreen surface) only at openOutput(): pictures can be asked for,
    /// and decode, while the window is being made.
    bool openOutputLater = false;
    /// Open the window fullscreen, at the size of the screen.
    bool fullscreen = false;
    /// A kiosk: the game cannot end the program (requestQuit is refused), the window takes the
    /// system's keyboard shortcuts while it has the focus, and SIGINT and SIGTERM keep their usual
    /// effect instead of becoming a close request the program would ignore.
    bool keepRunning = false;
    RendererKind renderer = RendererKind::Sdl;
    std::string title = "Picture Puzzles";
};

/// An RGBA colour read back from the drawn frame.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

class SdlPlatform : public Platform {
public:
    /// Starts SDL and the picture decoder, makes the audio, and opens the window or the offscreen
    /// surface (unless the configuration leaves that to openOutput). On failure ok() is false and
    /// error() says why; the object must not be installed unless started() is true.
    explicit SdlPlatform(const PlatformConfig& config);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    /// The output is open: frames can be drawn.
    bool ok() const;
    /// SDL and the decoder run: pictures and sounds can be asked for, the output may follow.
    bool started() const { return sdlStarted_; }
    /// Opens the window or the offscreen surface (once); false with error() set on failure.
    bool openOutput();
    const std::string& error() const { return error_; }
    bool isOffscreen() const { return window_ == nullptr; }

    // Platform. loadImage reads only the picture's size and queues its pixels on the decoder;
    // the texture is made when it is first drawn, or earlier by finishDecodedImages.
    bool loadImage(const std::string& path, int& width, int& height, void*& handle) override;
    void releaseImage(void* handle) override;
    AudioBackend& audio() override { return *audio_; }
    void drawScene(Scene& scene, bool showStats) override;
    void graphicsStep(GraphicsStep step) override;
    bool requestQuit() override;

    bool quitRequested() const { return quitRequested_; }
    /// The size drawn into, in pixels (follows the window when it is resized).
    Size outputSize() const;
    /// Shows the drawn frame in the window (nothing to do offscreen).
    void present();
    /// Fills the screen with the window, or gives it back its own size; the window then reports
    /// its new size like any resize. False (with a message) where it cannot be done.
    bool setFullscreen(bool on);
    bool isFullscreen() const;
    /// Writes the frame drawn last as a PNG (through a temporary file, so readers never see half
    /// a file); false with a message on failure.
    bool saveScreenshot(const std::string& path) const;
    /// One pixel of the frame drawn last (view coordinates, origin top-left).
    Rgba readPixel(int x, int y) const;
    /// Pictures drawn in the last frame (invisible, transparent and off-screen ones are skipped).
    int picturesDrawn() const { return picturesDrawn_; }
    /// Makes textures of the pictures whose pixels are decoded, for up to about `budgetSeconds`
    /// (none waits for its decoder); the frame loop calls it after each frame, so pictures asked
    /// for ahead of time are ready when they are first drawn.
    void finishDecodedImages(double budgetSeconds);
    /// Pictures loaded whose textures are not made yet.
    std::size_t unfinishedImages() const { return unfinished_.size(); }
    /// The SDL texture of a loaded picture (made now if need be); null when it has none or the
    /// GLES2 renderer draws.
    SDL_Texture* textureOf(const Texture& texture);
    ImageDecoder& decoder() { return *decoder_; }

    /// Tells the statistics overlay how long the last frame's work took.
    void noteFrameTime(double seconds) { stats_.noteFrame(seconds); }

    /// The SDL renderer (null when the GLES2 renderer draws).
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    MixerAudio& mixer() { return *audio_; }
    /// Opens the audio device when the configuration left it for later.
    void openAudio() { audio_->open(); }
    /// Stops every sound and leaves the audio device to the process's exit, so that shutting
    /// down does not wait for SDL's audio thread (for a program that is about to end).
    void leaveAudioUntilExit() { audio_->leaveOpenUntilExit(); }

private:
    bool openGles2Context();
    TextureMaker& textureMaker();

    PlatformConfig config_;
    std::string error_;
    std::unique_ptr<ImageDecoder> decoder_;
    std::vector<SdlImage*> unfinished_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen target
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlTextureMaker> sdlTextures_;
    std::unique_ptr<Gles2Window> gles2_;  // with RendererKind::Gles2
    std::unique_ptr<MixerAudio> audio_;
    StatsOverlay stats_;
    std::vector<DrawItem> drawList_;
    int picturesDrawn_ = 0;
    bool quitRequested_ = false;
    bool sdlStarted_ = false;
};

}  // namespace engine::sdl
