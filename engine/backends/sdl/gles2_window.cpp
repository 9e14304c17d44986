/*
 * Draws frames through a GLES2 renderer whose context lives in an SDL window. A context must be
 * opened before textures are made or anything is drawn; a frame is then the item list, the
 * overlays on top, an optional read-back, and the buffer swap. Every step asks for the drawable's
 * current size, so a resized window needs no separate notice. The context, the stats texture and
 * the solid-colour textures belong to this object.
 */
#include "gles2_window.h"

#include <SDL.h>

#include "engine/log.h"
#include "focus_ring.h"

namespace engine::sdl {

namespace {

// The platform's texture handles are SdlImage objects; the renderer wants what they made.
const gles2::TextureHandle* textureOf(const Texture& texture) {
    // The cast is unchecked, so each non-null handle drawn here must point to an SdlImage; a null
    // handle gives a null texture.
    auto* image = static_cast<SdlImage*>(texture.handle());
    return image ? static_cast<const gles2::TextureHandle*>(image->texture()) : nullptr;
}

}  // namespace

Gles2Window::~Gles2Window() {
    if (!context_) return;
    // Textures go before the context, because releasing them needs it. Those handed out by make()
    // are not tracked here and are released through destroy().
    if (stats_) renderer_.releaseTexture(stats_);
    for (auto& [colour, texture] : solid_) renderer_.releaseTexture(texture);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
}

void Gles2Window::requestContext() {
    // EGL is how the offscreen tests and a phone reach GLES2; on X11 it is Mesa's too.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

bool Gles2Window::open(SDL_Window* window, std::string& error) {
    // SDL also makes the new context current on this thread, which the renderer's start relies on.
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("cannot make an OpenGL ES 2 context: ") + SDL_GetError();
        return false;
    }
    window_ = window;
    context_ = context;
    // The frame loop keeps the pace; waiting for the screen as well would make it miss frames.
    SDL_GL_SetSwapInterval(0);
    if (!renderer_.start(error)) {
        SDL_GL_DeleteContext(context);
        // Back to null, so isOpen() answers false and the destructor does not delete the context a
        // second time.
        context_ = nullptr;
        return false;
    }
    return true;
}

Size Gles2Window::size() const {
    int w = 0, h = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
    return {float(w), float(h)};
}

int Gles2Window::draw(const std::vector<DrawItem>& items) {
    const Size s = size();
    return renderer_.draw(items, int(s.width), int(s.height), textureOf);
}

void Gles2Window::drawStats(const StatsOverlay& stats) {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba = stats.pixels(w, h);
    // The text changes every frame: a texture of its own, made anew (a few hundred bytes).
    if (stats_) renderer_.releaseTexture(stats_);
    stats_ = renderer_.createTexture(w, h, rgba.data());
    const Size s = size();
    if (stats_) renderer_.drawOverlay(*stats_, 0, 0, w, h, int(s.width), int(s.height));
}

void Gles2Window::drawFocusRing(const Rect& box, bool place) {
    const Size s = size();
    for (const RingBand& band : focusRingBands(box, place, int(s.height))) {
        const std::uint32_t colour = std::uint32_t(band.r) << 16 | std::uint32_t(band.g) << 8 | band.b;
        // The reference points into the map, so a new texture is kept for later frames. A failed
        // one stays null and is tried again at the next band of that colour. Yellow 255, 214, 0
        // has the key 0xFFD600.
        gles2::TextureHandle*& texture = solid_[colour];
        if (!texture) {
            const std::uint8_t rgba[4] = {band.r, band.g, band.b, 255};
            texture = renderer_.createTexture(1, 1, rgba);
        }
        if (texture) renderer_.drawOverlay(*texture, band.x, band.y, band.w, band.h, int(s.width), int(s.height));
    }
}

void Gles2Window::graphicsStep(GraphicsStep step) {
    renderer_.graphicsStep(step);
}

void Gles2Window::present() {
    if (window_) SDL_GL_SwapWindow(window_);
}

std::vector<std::uint8_t> Gles2Window::readFrame(int& width, int& height) const {
    const Size s = size();
    width = int(s.width);
    height = int(s.height);
    return renderer_.readFrame(width, height);
}

void Gles2Window::readPixel(int x, int y, std::uint8_t rgba[4]) const {
    // GL counts framebuffer rows from the bottom, so the height is needed to find a row counted
    // from the top.
    renderer_.readPixel(x, y, int(size().height), rgba);
}

void* Gles2Window::make(const DecodedImage& image, std::string& error) {
    // The decoder's B, G, R, A with straight alpha, to the R, G, B, A premultiplied that GLES2 takes.
    const std::size_t count = std::size_t(image.width) * std::size_t(image.height);
    std::vector<std::uint8_t> rgba(count * 4);
    const std::uint8_t* from = image.pixels.get();
    std::uint8_t* to = rgba.data();
    for (std::size_t i = 0; i < count; ++i, from += 4, to += 4) {
        // Bytes 10, 20, 200, 128 become 200, 20, 10, 128 here, and premultiplying then brings the
        // colours to about 100, 10, 5.
        to[0] = from[2];
        to[1] = from[1];
        to[2] = from[0];
        to[3] = image.opaque ? 255 : from[3];
    }
    // With alpha 255 premultiplying would change nothing, so opaque pictures skip the pass.
    if (!image.opaque) gles2::Renderer::premultiply(rgba.data(), count);
    gles2::TextureHandle* texture = renderer_.createTexture(image.width, image.height, rgba.data());
    if (!texture) error = "the GL context refused it (too large, or out of memory)";
    return texture;
}

void Gles2Window::destroy(void* texture) { renderer_.releaseTexture(static_cast<gles2::TextureHandle*>(texture)); }

}  // namespace engine::sdl
