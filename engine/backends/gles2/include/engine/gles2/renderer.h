#pragma once
// Draws the engine's draw list with OpenGL ES 2 (WebGL 1 and 2 in the browser, an Android
// surface, Mesa on the desktop): one streamed vertex buffer of textured quads, premultiplied
// alpha, GLSL ES 1.00. It needs a current context and owns nothing of the platform around it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/platform.h"

namespace engine::gles2 {

/// A texture as the renderer keeps it: the GL name, and the context generation it belongs to
/// (names of a lost context are never deleted in its successor).
struct TextureHandle {
    unsigned name = 0;
    unsigned generation = 0;
    int width = 0, height = 0;
    /// False while the pixels are still on their way (the browser decodes pictures by itself).
    bool ready = false;
};

class Renderer {
public:
    Renderer() = default;
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Makes the shader and the buffers in the current context; false with `error` set when the
    /// context cannot (a shader that does not compile).
    bool start(std::string& error);
    bool started() const { return program_ != 0; }

    /// Drawing-state steps of a re-created surface. A context that was lost is detected here:
    /// every object of the old one is forgotten (not deleted) and made anew.
    void reinitPrimitives();
    void invalidateState();
    void reloadShaders();
    void restoreDefaults();
    /// One of the steps above, as the engine names them (textures come back through the
    /// engine's reload, not here).
    void graphicsStep(GraphicsStep step);

    /// A texture from premultiplied RGBA rows, top row first; null when GL refuses it.
    TextureHandle* createTexture(int width, int height, const std::uint8_t* premultipliedRgba);
    /// A texture object whose pixels someone else uploads later (markReady then).
    TextureHandle* createPendingTexture(int width, int height);
    void markReady(TextureHandle* texture) { texture->ready = true; }
    void releaseTexture(TextureHandle* texture);

    /// Finds the renderer's texture of an engine texture, for a platform whose texture handles
    /// wrap one (null: nothing to draw). Without one the handle is the TextureHandle itself.
    using TextureLookup = const TextureHandle* (*)(const Texture& texture);

    /// Clears to black and draws the items, in order, onto a `width` × `height` surface (world
    /// y up). Returns the number of pictures drawn; textures not ready yet are left out.
    int draw(const std::vector<DrawItem>& items, int width, int height, TextureLookup lookup = nullptr);
    /// Draws a texture over the frame drawn last into the view rectangle (x, y, width, height)
    /// (origin top-left): an overlay such as the frame statistics or the keyboard focus ring.
    void drawOverlay(const TextureHandle& texture, int x, int y, int width, int height, int surfaceWidth,
                     int surfaceHeight);
    /// The GL draw calls the last draw() made (consecutive pictures of one texture share one).
    int lastDrawCalls() const { return drawCalls_; }

    /// Reads the drawn frame's pixel at view (x, y), origin top-left, as RGBA.
    void readPixel(int x, int y, int surfaceHeight, std::uint8_t rgba[4]) const;
    /// Reads the whole frame, top row first, RGBA.
    std::vector<std::uint8_t> readFrame(int width, int height) const;

    /// Premultiplies straight RGBA in place (rounded like the blending it stands in for).
    static void premultiply(std::uint8_t* rgba, std::size_t pixels);

private:
    bool contextLost() const;
    void forgetObjects();
    bool makeProgram(std::string& error);
    void makeBuffers();
    void beginQuads(int width, int height);
    void addQuad(const TextureHandle& texture, const Affine& transform, Size size, const Rect& source, float alpha);
    void flush();

    struct Vertex {
        float x, y, u, v, alpha;
    };
    unsigned generation_ = 1;
    unsigned program_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    int scaleUniform_ = -1;
    int textureUniform_ = -1;
    int positionAttribute_ = -1, uvAttribute_ = -1, alphaAttribute_ = -1;
    std::vector<Vertex> vertices_;
    unsigned bound_ = 0;  // the texture the queued quads use
    int drawCalls_ = 0;
};

}  // namespace engine::gles2
