#pragma once
// The GLES2 renderer in the SDL window (--renderer gles2): an OpenGL ES 2 context that SDL makes
// (Mesa's through EGL on X11), textures made from the same decoded pictures as the SDL
// renderer's, frames read back from the GL framebuffer before they are shown.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/gles2/renderer.h"
#include "engine/platform.h"
#include "engine/sdl/stats_overlay.h"
#include "engine/types.h"
#include "sdl_image.h"

struct SDL_Window;

namespace engine::sdl {

class Gles2Window : public TextureMaker {
public:
    Gles2Window() = default;
    ~Gles2Window() override;
    Gles2Window(const Gles2Window&) = delete;
    Gles2Window& operator=(const Gles2Window&) = delete;

    /// Asks SDL for an OpenGL ES 2 context: before the window (made with SDL_WINDOW_OPENGL).
    static void requestContext();
    /// Makes the context in `window` and starts the renderer; false with `error` set.
    bool open(SDL_Window* window, std::string& error);
    bool isOpen() const { return context_ != nullptr && renderer_.started(); }

    /// The drawable's size in pixels (follows the window).
    Size size() const;
    /// Clears and draws the items; returns the pictures drawn.
    int draw(const std::vector<DrawItem>& items);
    void drawStats(const StatsOverlay& stats);
    /// The keyboard focus ring round `box` (world pixels), as the SDL renderer draws it.
    void drawFocusRing(const Rect& box, bool place);
    void graphicsStep(GraphicsStep step);
    void present();
    /// The frame drawn last, top row first, RGBA (before present() shows it).
    std::vector<std::uint8_t> readFrame(int& width, int& height) const;
    /// One pixel of it, view coordinates (origin top-left), RGBA.
    void readPixel(int x, int y, std::uint8_t rgba[4]) const;

    // TextureMaker: gles2::TextureHandle objects.
    bool canMake() const override { return isOpen(); }
    void* make(const DecodedImage& image, std::string& error) override;
    void destroy(void* texture) override;

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
    gles2::Renderer renderer_;
    gles2::TextureHandle* stats_ = nullptr;
    std::map<std::uint32_t, gles2::TextureHandle*> solid_;  // 1 × 1 textures by colour (0xRRGGBB)
};

}  // namespace engine::sdl
