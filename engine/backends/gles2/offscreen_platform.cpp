/*
 * Draws with the GLES2 renderer into an EGL pbuffer and reads picture files for it. The
 * constructor sets up display, configuration, context, surface and renderer in that order and
 * stops at the first failure with error_ set. A picture is decoded, premultiplied and handed to
 * the renderer as a texture; a scene becomes a draw list that is drawn into the pbuffer. resize
 * replaces just the surface, while loseContext replaces context and surface and leaves the
 * renderer to rebuild its objects through graphicsStep.
 */
#include "engine/gles2/offscreen.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstdio>
#include <filesystem>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "engine/director.h"
#include "engine/layer.h"
#include "engine/log.h"

namespace engine::gles2 {

bool decodePicture(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba,
                   std::string& error) {
    int components = 0;
    // Asks for 4 channels whatever the file holds, so the buffer has width * height * 4 bytes;
    // components receives the file's own count and goes unused.
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &components, 4);
    if (!pixels) {
        error = stbi_failure_reason() ? stbi_failure_reason() : "unknown error";
        return false;
    }
    rgba.assign(pixels, pixels + std::size_t(width) * height * 4);
    stbi_image_free(pixels);
    Renderer::premultiply(rgba.data(), std::size_t(width) * height);
    return true;
}

namespace {

EGLDisplay openDisplay() {
    // Surfaceless needs no X server or GPU device node; the default display is the fallback.
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay) {
        EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        // A display counts only once it initialises; if this one does not, the default display
        // below gets its turn.
        if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
    }
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
    return EGL_NO_DISPLAY;
}

// Reading the EGL error also resets it, so this must run straight after the failing call, before
// any other EGL call.
std::string eglError(const char* what) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", eglGetError());
    return std::string(what) + " failed (EGL error " + code + ")";
}

}  // namespace

OffscreenPlatform::OffscreenPlatform(int width, int height) : width_(width), height_(height) {
    display_ = openDisplay();
    if (display_ == EGL_NO_DISPLAY) {
        error_ = "no EGL display (is Mesa's libegl-mesa0 installed?)";
        return;
    }
    const EGLint attributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                 EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // The call succeeds even when no configuration matches, so the count has to be checked as
    // well.
    if (!eglChooseConfig(display_, attributes, &config, 1, &count) || count < 1) {
        error_ = "no EGL configuration for an RGBA8 GLES2 pbuffer";
        return;
    }
    config_ = config;
    eglBindAPI(EGL_OPENGL_ES_API);
    if (!makeContext() || !makeSurface()) return;
    std::string why;
    if (!renderer_.start(why)) error_ = why;
}

OffscreenPlatform::~OffscreenPlatform() {
    if (display_ == EGL_NO_DISPLAY || !display_) return;
    // EGL puts off destroying a context or surface that is still current, so both are detached
    // first. renderer_ is destroyed after this body, which works because its destructor makes no
    // GL calls.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface_) eglDestroySurface(display_, surface_);
    if (context_) eglDestroyContext(display_, context_);
    eglTerminate(display_);
}

bool OffscreenPlatform::makeContext() {
    const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, attributes);
    if (context_ == EGL_NO_CONTEXT) {
        context_ = nullptr;
        error_ = eglError("eglCreateContext");
        return false;
    }
    return true;
}

// Takes the size from width_ and height_ and needs context_ to exist, since the new surface is
// made current with it for both drawing and reading.
bool OffscreenPlatform::makeSurface() {
    const EGLint attributes[] = {EGL_WIDTH, width_, EGL_HEIGHT, height_, EGL_NONE};
    surface_ = eglCreatePbufferSurface(display_, config_, attributes);
    if (surface_ == EGL_NO_SURFACE) {
        surface_ = nullptr;
        error_ = eglError("eglCreatePbufferSurface");
        return false;
    }
    if (!eglMakeCurrent(display_, surface_, surface_, context_)) {
        error_ = eglError("eglMakeCurrent");
        return false;
    }
    return true;
}

bool OffscreenPlatform::resize(int width, int height) {
    // Detaches the old surface but names the same context, so textures, buffers and the shader
    // outlive the swap.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
    if (surface_) eglDestroySurface(display_, surface_);
    surface_ = nullptr;
    width_ = width;
    height_ = height;
    return makeSurface();
}

// The renderer is not told: it still holds the old names until its reinitPrimitives step finds
// that the new context does not know them. Run the graphics steps before drawing again.
bool OffscreenPlatform::loseContext() {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface_) eglDestroySurface(display_, surface_);
    if (context_) eglDestroyContext(display_, context_);
    surface_ = context_ = nullptr;
    return makeContext() && makeSurface();
}

std::string OffscreenPlatform::glRenderer() const {
    // GL returns null for these strings when no context is current; each then shows as "?".
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return std::string(renderer ? renderer : "?") + ", " + (version ? version : "?");
}

bool OffscreenPlatform::loadImage(const std::string& path, int& width, int& height, void*& handle) {
    std::vector<std::uint8_t> rgba;
    std::string why;
    if (!decodePicture(path, width, height, rgba, why)) {
        std::error_code ec;
        // A missing file fails without a message here; only a file that exists but cannot be
        // decoded is logged.
        if (std::filesystem::exists(path, ec)) logErrorOnce("image", "cannot decode " + path + ": " + why);
        return false;
    }
    handle = renderer_.createTexture(width, height, rgba.data());
    if (!handle) logErrorOnce("image", "the GL context refused a texture of " + path);
    return handle != nullptr;
}

void OffscreenPlatform::releaseImage(void* handle) { renderer_.releaseTexture(static_cast<TextureHandle*>(handle)); }

int OffscreenPlatform::drawItems(const std::vector<DrawItem>& items) {
    int drawn = renderer_.draw(items, width_, height_);
    // Waits until GL has carried out the drawing, so the frame is complete when this returns.
    glFinish();
    return drawn;
}

void OffscreenPlatform::drawScene(Scene& scene, bool) {
    drawList_.clear();
    collectDrawItems(scene, {float(width_), float(height_)}, drawList_);
    drawItems(drawList_);
}

void OffscreenPlatform::graphicsStep(GraphicsStep step) {
    renderer_.graphicsStep(step);
}

}  // namespace engine::gles2
