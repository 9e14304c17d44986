/*
 * Turns a list of textured quads into as few GL draw calls as their order allows. draw clears the
 * surface, beginQuads binds the state, addQuad queues four vertices per picture, and flush sends
 * the queue whenever the texture changes or the queue is full, and once more at the end. Each
 * texture carries the generation of the context it was made in, so after a lost context old
 * textures are skipped and their names left alone. Recovery needs reinitPrimitives before
 * reloadShaders and before textures are loaded again.
 */
#include "engine/gles2/renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>

#include "engine/log.h"
#include "engine/texture.h"

namespace engine::gles2 {

namespace {

// Quads per draw call: the index buffer is made once for this many (16-bit indices).
constexpr std::size_t kMaxQuads = 4096;

// Maps world pixels to GL's -1..1 range. With u_scale.x = 2 / 800, x = 0 gives -1, x = 400 gives 0
// and x = 800 gives 1; y works the same way and stays pointing up.
const char* const kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute float a_alpha;
uniform vec2 u_scale;
varying vec2 v_uv;
varying float v_alpha;
void main() {
    v_uv = a_uv;
    v_alpha = a_alpha;
    gl_Position = vec4(a_position * u_scale - 1.0, 0.0, 1.0);
}
)";

// Textures hold premultiplied colour, so an opacity scales all four channels alike.
const char* const kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_uv;
varying float v_alpha;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv) * v_alpha;
}
)";

// Returns 0 on failure, with the compiler's log (cut to the buffer's size) in `error` and the
// shader object already deleted.
GLuint compile(GLenum kind, const char* source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
    glDeleteShader(shader);
    return 0;
}

}  // namespace

Renderer::~Renderer() = default;  // GL objects die with their context; the platform owns that

bool Renderer::start(std::string& error) {
    // The program comes first: if it fails, no buffers are made and started() stays false.
    if (!makeProgram(error)) return false;
    makeBuffers();
    restoreDefaults();
    return true;
}

bool Renderer::makeProgram(std::string& error) {
    GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader, error);
    if (!vs) return false;
    GLuint fs = compile(GL_FRAGMENT_SHADER, kFragmentShader, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        error = std::string("shader program: ") + log;
        glDeleteProgram(program);
        return false;
    }
    // Set only after a successful link, because a non-zero program_ is what started(), draw and
    // drawOverlay take as ready to draw.
    program_ = program;
    positionAttribute_ = glGetAttribLocation(program, "a_position");
    uvAttribute_ = glGetAttribLocation(program, "a_uv");
    alphaAttribute_ = glGetAttribLocation(program, "a_alpha");
    scaleUniform_ = glGetUniformLocation(program, "u_scale");
    textureUniform_ = glGetUniformLocation(program, "u_texture");
    return true;
}

// Fills the index buffer for good: quad q uses vertices 4q to 4q + 3 as two triangles sharing a
// diagonal, so quad 1 gets 4, 5, 6 and 4, 6, 7. The highest index is 4096 * 4 - 1 = 16383, which
// fits 16 bits. The corner order must match the one addQuad pushes.
void Renderer::makeBuffers() {
    std::vector<GLushort> indices(kMaxQuads * 6);
    for (std::size_t q = 0; q < kMaxQuads; ++q) {
        const auto v = static_cast<GLushort>(q * 4);
        const GLushort quad[6] = {v, GLushort(v + 1), GLushort(v + 2), v, GLushort(v + 2), GLushort(v + 3)};
        for (int i = 0; i < 6; ++i) indices[q * 6 + i] = quad[i];
    }
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLushort)), indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &vertexBuffer_);
    // Room for a full batch up front, so queuing quads does not reallocate; clearing the queue in
    // flush keeps the capacity.
    vertices_.reserve(kMaxQuads * 4);
}

// A new context does not know the old object names, so asking GL about them reveals the loss. A
// missing program counts as lost too.
bool Renderer::contextLost() const {
    return program_ == 0 || !glIsProgram(program_) || !glIsBuffer(vertexBuffer_) || !glIsBuffer(indexBuffer_);
}

// With program_ at 0, draw only clears the surface and drawOverlay does nothing until
// reloadShaders succeeds.
void Renderer::forgetObjects() {
    program_ = vertexBuffer_ = indexBuffer_ = 0;
    ++generation_;  // textures of the old context are now someone else's names
}

// Must come before reloadShaders: after a loss, forgetObjects would throw away a program made
// earlier. Textures created before this step would carry the old generation and be skipped when
// drawing.
void Renderer::reinitPrimitives() {
    if (!contextLost()) return;
    forgetObjects();
    makeBuffers();
}

void Renderer::invalidateState() {
    // Nothing is cached between draws but the objects themselves: everything is bound per frame.
}

void Renderer::reloadShaders() {
    // After a loss the name is 0 or unknown to this context; only a program that still exists is
    // deleted.
    if (program_ && glIsProgram(program_)) glDeleteProgram(program_);
    // Cleared first, so a failed rebuild leaves the renderer not started instead of pointing at a
    // deleted program.
    program_ = 0;
    std::string error;
    if (!makeProgram(error)) logError("gles2", "cannot remake the shader after the surface came back: " + error);
}

void Renderer::restoreDefaults() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Colour is already multiplied by alpha, so the source is added whole: a half-transparent
    // white (128, alpha 128) over 100 gives 128 + 100 * 127 / 255, about 178.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void Renderer::graphicsStep(GraphicsStep step) {
    switch (step) {
        case GraphicsStep::ReinitPrimitives: reinitPrimitives(); break;
        case GraphicsStep::InvalidateState: invalidateState(); break;
        case GraphicsStep::ReloadShaders: reloadShaders(); break;
        case GraphicsStep::ReloadTextures: break;  // the texture cache reloads through loadImage
        case GraphicsStep::RestoreDefaults: restoreDefaults(); break;
    }
}

// Adding 127 before dividing rounds to the nearest value: colour 200 at alpha 128 gives (25600 +
// 127) / 255 = 100. Opaque pixels would come out unchanged, so they are skipped; alpha 0 turns the
// colour to 0.
void Renderer::premultiply(std::uint8_t* rgba, std::size_t pixels) {
    for (std::size_t i = 0; i < pixels; ++i, rgba += 4) {
        const unsigned a = rgba[3];
        if (a == 255) continue;
        for (int c = 0; c < 3; ++c) rgba[c] = static_cast<std::uint8_t>((rgba[c] * a + 127) / 255);
    }
}

// Leaves the new texture bound, which createTexture relies on for its upload. The handle starts
// with ready false, so draw skips it until the pixels are there. The caller gives it back through
// releaseTexture.
TextureHandle* Renderer::createPendingTexture(int width, int height) {
    GLuint name = 0;
    glGenTextures(1, &name);
    if (!name) return nullptr;
    glBindTexture(GL_TEXTURE_2D, name);
    // Pictures are scaled to the screen, never mipmapped (any size works in GLES2 this way).
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // GLES2 samples sizes that are not powers of two only with clamped edges and no mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    auto* texture = new TextureHandle;
    texture->name = name;
    texture->generation = generation_;
    texture->width = width;
    texture->height = height;
    return texture;
}

TextureHandle* Renderer::createTexture(int width, int height, const std::uint8_t* premultipliedRgba) {
    TextureHandle* texture = createPendingTexture(width, height);
    if (!texture) return nullptr;
    // Empties errors left by earlier calls, so the check after the upload speaks of this texture
    // alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, premultipliedRgba);
    if (glGetError() != GL_NO_ERROR) {  // too large for this device, or out of memory
        releaseTexture(texture);
        return nullptr;
    }
    texture->ready = true;
    return texture;
}

// The handle is freed in every case, but the GL name only if it belongs to the current generation;
// in a newer context the same number may name another texture.
void Renderer::releaseTexture(TextureHandle* texture) {
    if (!texture) return;
    if (texture->generation == generation_ && texture->name) glDeleteTextures(1, &texture->name);
    delete texture;
}

// Needs the bindings made by beginQuads. Four vertices become six indices, so 3 queued quads (12
// vertices) draw 18 indices, read from the start of the index buffer.
void Renderer::flush() {
    if (vertices_.empty()) return;
    glBindTexture(GL_TEXTURE_2D, bound_);
    // Orphan the buffer, then fill it: the driver need not wait for the last draw to finish.
    const auto bytes = GLsizeiptr(vertices_.size() * sizeof(Vertex));
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices_.data());
    glDrawElements(GL_TRIANGLES, GLsizei(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls_;
    vertices_.clear();
}

// Binds everything a frame needs, so other GL code may change these bindings between frames. Width
// and height must not be 0, which both callers check beforehand.
void Renderer::beginQuads(int width, int height) {
    glUseProgram(program_);
    glUniform2f(scaleUniform_, 2.0f / float(width), 2.0f / float(height));
    glUniform1i(textureUniform_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const auto stride = GLsizei(sizeof(Vertex));
    glEnableVertexAttribArray(GLuint(positionAttribute_));
    glVertexAttribPointer(GLuint(positionAttribute_), 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(GLuint(uvAttribute_));
    glVertexAttribPointer(GLuint(uvAttribute_), 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(GLuint(alphaAttribute_));
    glVertexAttribPointer(GLuint(alphaAttribute_), 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, alpha)));
    // 0 is no texture's name, so the first addQuad always sets bound_; its flush finds an empty
    // queue and does nothing.
    bound_ = 0;
}

void Renderer::addQuad(const TextureHandle& texture, const Affine& transform, Size size, const Rect& source,
                       float alpha) {
    // Checked before queuing, so a batch never exceeds the 4096 quads the index buffer covers.
    if (texture.name != bound_ || vertices_.size() >= kMaxQuads * 4) {
        flush();
        bound_ = texture.name;
    }
    const float w = size.width, h = size.height;
    const float tw = float(texture.width), th = float(texture.height);
    const float u0 = source.origin.x / tw, u1 = (source.origin.x + source.size.width) / tw;
    // Row 0 of the pixels is the picture's top and sits at v = 0, while world y points up, so the
    // lower corners take vBottom. A source at y 16 and 16 high in a 64-pixel texture spans v 0.25
    // to 0.5.
    const float vTop = source.origin.y / th, vBottom = (source.origin.y + source.size.height) / th;
    const Vec2 corners[4] = {transform.apply({0, 0}), transform.apply({w, 0}), transform.apply({w, h}),
                             transform.apply({0, h})};
    vertices_.push_back({corners[0].x, corners[0].y, u0, vBottom, alpha});
    vertices_.push_back({corners[1].x, corners[1].y, u1, vBottom, alpha});
    vertices_.push_back({corners[2].x, corners[2].y, u1, vTop, alpha});
    vertices_.push_back({corners[3].x, corners[3].y, u0, vTop, alpha});
}

int Renderer::draw(const std::vector<DrawItem>& items, int width, int height, TextureLookup lookup) {
    drawCalls_ = 0;
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Comes after the clear, so a renderer without a shader still produces a black frame.
    if (!program_ || width <= 0 || height <= 0) return 0;

    beginQuads(width, height);
    int drawn = 0;
    for (const DrawItem& item : items) {
        const auto* texture = lookup ? lookup(*item.texture) : static_cast<const TextureHandle*>(item.texture->handle());
        // Skipped pictures are not counted, and the order of the others stays as listed.
        if (!texture || !texture->ready || texture->generation != generation_) continue;
        addQuad(*texture, item.transform, item.size, item.source, float(item.opacity) / 255.0f);
        ++drawn;
    }
    flush();
    return drawn;
}

void Renderer::drawOverlay(const TextureHandle& texture, int x, int y, int width, int height, int surfaceWidth,
                           int surfaceHeight) {
    if (!program_ || !texture.ready || texture.generation != generation_ || surfaceWidth <= 0 || surfaceHeight <= 0)
        return;
    beginQuads(surfaceWidth, surfaceHeight);
    Affine at;  // the rectangle's lower-left corner in world pixels (y up)
    at.tx = float(x);
    // Turns the top-left origin around: y = 10 and height 20 on a 480-pixel surface put the lower
    // edge at 450 and the upper edge at 470.
    at.ty = float(surfaceHeight - y - height);
    addQuad(texture, at, Size{float(width), float(height)}, Rect(0, 0, float(texture.width), float(texture.height)),
            1.0f);
    flush();
}

void Renderer::readPixel(int x, int y, int surfaceHeight, std::uint8_t rgba[4]) const {
    // GL counts rows from the bottom, so view row 0 of a 480-pixel surface is GL row 479.
    glReadPixels(x, surfaceHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

// GL delivers the bottom row first, so rows are copied in reverse: with height 3, output row 0
// comes from row 2.
std::vector<std::uint8_t> Renderer::readFrame(int width, int height) const {
    std::vector<std::uint8_t> bottomUp(std::size_t(width) * height * 4), topDown(bottomUp.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const std::size_t row = std::size_t(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(&bottomUp[std::size_t(height - 1 - y) * row], row, &topDown[std::size_t(y) * row]);
    return topDown;
}

}  // namespace engine::gles2
