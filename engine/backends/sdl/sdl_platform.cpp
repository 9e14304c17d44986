#include "engine/sdl/sdl_platform.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/keyboard_focus.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "focus_ring.h"
#include "gles2_window.h"
#include "scene_renderer.h"
#include "sdl_image.h"

namespace engine::sdl {

SdlPlatform::SdlPlatform(const PlatformConfig& config)
    : config_(config),
      decoder_(std::make_unique<ImageDecoder>(config.decodeThreads > 0 ? config.decodeThreads
                                                                         : ImageDecoder::defaultThreads())),
      sdlTextures_(std::make_unique<SdlTextureMaker>()) {
    if (config.renderer == RendererKind::Gles2) gles2_ = std::make_unique<Gles2Window>();
    // The plain framebuffer path starts in a few milliseconds; the accelerated one loads a GL
    // stack first. The software renderer is what the offscreen surface uses too.
    if (!config.accelerated) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
    // Touches arrive as touches; the mouse is a touch of its own, never a copy of a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A click that focuses the window is also a tap, as on a touch screen.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // A kiosk ignores close requests: a signal from a terminal must not turn into one.
    if (config.keepRunning) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error_ = std::string("cannot start SDL: ") + SDL_GetError();
        return;
    }
    sdlStarted_ = true;
    audio_ = std::make_unique<MixerAudio>(config.silentAudio, config.deferAudio);
    if (!config.openOutputLater) openOutput();
}

bool SdlPlatform::ok() const { return gles2_ ? gles2_->isOpen() : renderer_ != nullptr; }

TextureMaker& SdlPlatform::textureMaker() {
    if (gles2_) return *gles2_;
    return *sdlTextures_;
}

bool SdlPlatform::openOutput() {
    if (ok()) return true;
    if (!sdlStarted_) return false;
    const PlatformConfig& config = config_;
    if (gles2_ && config.offscreen) {
        error_ = "the GLES2 renderer draws into a window only";
        return false;
    }
    if (!config.offscreen) {
        // The game takes no typed text: X's input method need not read the locale's compose
        // table, which is about 10 ms of opening the window (unless someone named a table).
        setenv("XCOMPOSEFILE", "/dev/null", 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error_ = std::string("cannot open a window: ") + SDL_GetError();
            return false;
        }
        // Without a display SDL falls back on drivers that show nothing; a window nobody sees is
        // no window (unless someone asked for that driver by name).
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (!SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
            error_ = "cannot open a window: no display (SDL found only its '" + driver + "' video driver)";
            return false;
        }
    }
    if (config.offscreen) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, config.width, config.height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    } else {
        if (gles2_) Gles2Window::requestContext();
        Uint32 flags = SDL_WINDOW_SHOWN | (config.resizable ? SDL_WINDOW_RESIZABLE : 0) |
                       (config.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) | (gles2_ ? SDL_WINDOW_OPENGL : 0);
        window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                                   config.height, flags);
        // Alt+Tab, the Super key and the like stay in the game while it has the focus.
        if (window_ && config.keepRunning) SDL_SetWindowKeyboardGrab(window_, SDL_TRUE);
        if (gles2_) return openGles2Context();
        if (window_)
            renderer_ = SDL_CreateRenderer(window_, -1, config.accelerated ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        error_ = std::string(config.offscreen ? "cannot make the offscreen surface: " : "cannot open a window: ") +
                 SDL_GetError();
        return false;
    }
    sdlTextures_->renderer = renderer_;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    return true;
}

bool SdlPlatform::openGles2Context() {
    if (!window_) {
        error_ = std::string("cannot open an OpenGL ES window: ") + SDL_GetError();
        return false;
    }
    std::string why;
    if (!gles2_->open(window_, why)) {
        error_ = why;
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    return true;
}

SdlPlatform::~SdlPlatform() {
    const bool audioLeftOpen = audio_ && audio_->leftOpenUntilExit();
    audio_.reset();
    gles2_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) {
        if (audioLeftOpen)
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);  // quitting audio would wait
        else
            SDL_Quit();
    }
}

bool SdlPlatform::loadImage(const std::string& path, int& width, int& height, void*& handle) {
    std::shared_ptr<DecodeJob> job = decoder_->submit(path);
    if (!job) {
        // A missing file is reported by the texture cache; say why a present one is unreadable.
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) logResourceProblem("image", path, "cannot decode " + path + ": not a readable PNG");
        return false;
    }
    width = job->width();
    height = job->height();
    auto* image = new SdlImage(*decoder_, std::move(job), textureMaker());
    unfinished_.push_back(image);
    handle = image;
    return true;
}

void SdlPlatform::releaseImage(void* handle) {
    auto* image = static_cast<SdlImage*>(handle);
    unfinished_.erase(std::remove(unfinished_.begin(), unfinished_.end(), image), unfinished_.end());
    delete image;
}

SDL_Texture* SdlPlatform::textureOf(const Texture& texture) {
    auto* image = static_cast<SdlImage*>(texture.handle());
    return image && !gles2_ ? static_cast<SDL_Texture*>(image->texture()) : nullptr;
}

void SdlPlatform::finishDecodedImages(double budgetSeconds) {
    if (!ok() || unfinished_.empty()) return;
    const Uint64 start = SDL_GetPerformanceCounter();
    const double frequency = double(SDL_GetPerformanceFrequency());
    std::size_t kept = 0;
    bool inBudget = true;
    for (SdlImage* image : unfinished_) {
        if (inBudget && image->finishIfDecoded()) {
            inBudget = (SDL_GetPerformanceCounter() - start) / frequency < budgetSeconds;
            continue;
        }
        unfinished_[kept++] = image;
    }
    unfinished_.resize(kept);
}

Size SdlPlatform::outputSize() const {
    if (gles2_) return gles2_->size();
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {float(w), float(h)};
}

void SdlPlatform::drawScene(Scene& scene, bool showStats) {
    if (!ok()) return;
    Size size = outputSize();
    if (gles2_) {
        drawList_.clear();
        collectDrawItems(scene, size, drawList_);
        picturesDrawn_ = gles2_->draw(drawList_);
        if (const auto focused = KeyboardFocus::instance().focused())
            gles2_->drawFocusRing(focused->box, focused->role == FocusTarget::Role::Place);
        if (showStats) gles2_->drawStats(stats_);
        return;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    drawList_.clear();
    collectDrawItems(scene, size, drawList_);
    picturesDrawn_ = drawItems(renderer_, drawList_, int(size.height));
    if (const auto focused = KeyboardFocus::instance().focused())
        drawFocusRing(renderer_, focused->box, focused->role == FocusTarget::Role::Place, int(size.height));
    if (showStats) stats_.draw(renderer_);
}

void SdlPlatform::graphicsStep(GraphicsStep step) {
    if (gles2_ && gles2_->isOpen()) gles2_->graphicsStep(step);
    if (!renderer_) return;
    switch (step) {
        case GraphicsStep::InvalidateState:
        case GraphicsStep::RestoreDefaults:
            // The renderer keeps no state of ours between frames but these.
            SDL_RenderSetViewport(renderer_, nullptr);
            SDL_RenderSetClipRect(renderer_, nullptr);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            break;
        case GraphicsStep::ReinitPrimitives:
        case GraphicsStep::ReloadShaders:
        case GraphicsStep::ReloadTextures:
            break;  // a software renderer has no primitives or shaders; textures reload in the engine
    }
}

bool SdlPlatform::requestQuit() {
    if (config_.keepRunning) {
        logErrorOnce("kiosk", "the game asked to end; in kiosk mode it keeps running");
        return false;
    }
    quitRequested_ = true;
    return true;
}

bool SdlPlatform::setFullscreen(bool on) {
    if (!window_) return false;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        logError("window", std::string("cannot ") + (on ? "go fullscreen: " : "leave fullscreen: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool SdlPlatform::isFullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlPlatform::present() {
    if (gles2_ && gles2_->isOpen()) gles2_->present();
    else if (window_ && renderer_) SDL_RenderPresent(renderer_);
}

bool SdlPlatform::saveScreenshot(const std::string& path) const {
    if (!ok()) return false;
    int w = 0, h = 0;
    // R, G, B, A bytes in memory, as the PNG writer wants them.
    std::vector<std::uint8_t> rgba;
    bool ok = true;
    if (gles2_) {
        rgba = gles2_->readFrame(w, h);
        for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // the window is opaque
    } else {
        Size size = outputSize();
        w = int(size.width);
        h = int(size.height);
        rgba.resize(std::size_t(w) * std::size_t(h) * 4);
        ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), w * 4) == 0;
    }
    std::string temporary = path + ".part";
    ok = ok && writePng(temporary, w, h, rgba.data());
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) {
        logError("screenshot", "cannot write " + path + ": " + SDL_GetError());
        std::remove(temporary.c_str());
    }
    return ok;
}

Rgba SdlPlatform::readPixel(int x, int y) const {
    Rgba colour;
    if (gles2_ && gles2_->isOpen()) {
        std::uint8_t rgba[4] = {};
        gles2_->readPixel(x, y, rgba);
        return {rgba[0], rgba[1], rgba[2], rgba[3]};
    }
    if (!renderer_) return colour;
    Uint32 pixel = 0;
    SDL_Rect r{x, y, 1, 1};
    if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0) return colour;
    colour.a = std::uint8_t(pixel >> 24);
    colour.r = std::uint8_t(pixel >> 16);
    colour.g = std::uint8_t(pixel >> 8);
    colour.b = std::uint8_t(pixel);
    return colour;
}

}  // namespace engine::sdl
