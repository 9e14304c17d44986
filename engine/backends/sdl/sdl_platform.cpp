#include "engine/sdl/sdl_platform.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>

#include "engine/layer.h"
#include "engine/log.h"
#include "scene_renderer.h"

namespace engine::sdl {

SdlPlatform::SdlPlatform(const PlatformConfig& config) {
    // The plain framebuffer path starts in a few milliseconds; the accelerated one loads a GL
    // stack first. The software renderer is what the offscreen surface uses too.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // Touches arrive as touches; the mouse is a touch of its own, never a copy of a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A click that focuses the window is also a tap, as on a touch screen.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");

    Uint32 systems = SDL_INIT_EVENTS | SDL_INIT_TIMER | (config.offscreen ? 0 : SDL_INIT_VIDEO);
    if (SDL_Init(systems) != 0) {
        error_ = std::string(config.offscreen ? "cannot start SDL: " : "cannot open a window: ") + SDL_GetError();
        return;
    }
    sdlStarted_ = true;
    IMG_Init(IMG_INIT_PNG);
    // Without a display SDL falls back on drivers that show nothing; a window nobody sees is no
    // window (unless someone asked for that driver by name).
    const char* driver = config.offscreen ? nullptr : SDL_GetCurrentVideoDriver();
    if (driver && !SDL_getenv("SDL_VIDEODRIVER") &&
        (std::string(driver) == "offscreen" || std::string(driver) == "dummy" || std::string(driver) == "evdev")) {
        error_ = "cannot open a window: no display (SDL found only its '" + std::string(driver) + "' video driver)";
        return;
    }

    if (config.offscreen) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, config.width, config.height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    } else {
        Uint32 flags = SDL_WINDOW_SHOWN | (config.resizable ? SDL_WINDOW_RESIZABLE : 0);
        window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                                   config.height, flags);
        if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        error_ = std::string(config.offscreen ? "cannot make the offscreen surface: " : "cannot open a window: ") +
                 SDL_GetError();
        return;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    audio_ = std::make_unique<MixerAudio>(config.silentAudio);
}

SdlPlatform::~SdlPlatform() {
    audio_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) {
        IMG_Quit();
        SDL_Quit();
    }
}

bool SdlPlatform::loadImage(const std::string& path, int& width, int& height, void*& handle) {
    if (!renderer_) return false;
    SDL_Surface* image = IMG_Load(path.c_str());
    if (!image) {
        // A missing file is reported by the texture cache; say why a present one did not decode.
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) logErrorOnce("image", "cannot decode " + path + ": " + IMG_GetError());
        return false;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, image);
    width = image->w;
    height = image->h;
    SDL_FreeSurface(image);
    if (!texture) {
        logErrorOnce("image", "cannot make a texture of " + path + ": " + SDL_GetError());
        return false;
    }
    handle = texture;
    return true;
}

void SdlPlatform::releaseImage(void* handle) {
    if (handle && renderer_) SDL_DestroyTexture(static_cast<SDL_Texture*>(handle));
}

Size SdlPlatform::outputSize() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {float(w), float(h)};
}

void SdlPlatform::drawScene(Scene& scene, bool showStats) {
    if (!renderer_) return;
    Size size = outputSize();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    drawList_.clear();
    collectDrawItems(scene, size, drawList_);
    picturesDrawn_ = drawItems(renderer_, drawList_, int(size.height));
    if (showStats) stats_.draw(renderer_);
}

void SdlPlatform::graphicsStep(GraphicsStep step) {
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

void SdlPlatform::present() {
    if (window_ && renderer_) SDL_RenderPresent(renderer_);
}

bool SdlPlatform::saveScreenshot(const std::string& path) const {
    if (!renderer_) return false;
    Size size = outputSize();
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormat(0, int(size.width), int(size.height), 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    std::string temporary = path + ".part";
    ok = ok && IMG_SavePNG(shot, temporary.c_str()) == 0;
    if (shot) SDL_FreeSurface(shot);
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) {
        logError("screenshot", "cannot write " + path + ": " + SDL_GetError());
        std::remove(temporary.c_str());
    }
    return ok;
}

Rgba SdlPlatform::readPixel(int x, int y) const {
    Rgba colour;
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
