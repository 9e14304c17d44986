#pragma once
// The GLES2 renderer without a window: an EGL pbuffer on Mesa's surfaceless platform (its
// software rasteriser when there is no GPU), so tests and tools draw with the exact code the
// browser and a phone run. Pictures are decoded with stb_image; audio is only recorded.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/gles2/renderer.h"
#include "engine/headless.h"
#include "engine/platform.h"

namespace engine::gles2 {

/// Reads a picture file into premultiplied RGBA rows, top row first; false with `error` set.
bool decodePicture(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba,
                   std::string& error);

class OffscreenPlatform : public Platform {
public:
    /// Opens an EGL display and a `width` × `height` pbuffer; ok() says whether it worked.
    OffscreenPlatform(int width, int height);
    ~OffscreenPlatform() override;
    OffscreenPlatform(const OffscreenPlatform&) = delete;
    OffscreenPlatform& operator=(const OffscreenPlatform&) = delete;

    bool ok() const { return renderer_.started(); }
    const std::string& error() const { return error_; }
    /// The GL renderer and version strings of the context (which rasteriser draws).
    std::string glRenderer() const;

    // Platform
    bool loadImage(const std::string& path, int& width, int& height, void*& handle) override;
    void releaseImage(void* handle) override;
    AudioBackend& audio() override { return audio_; }
    void drawScene(Scene& scene, bool showStats) override;
    void graphicsStep(GraphicsStep step) override;

    /// Draws a ready-made list (textures must come from this platform's loadImage).
    int drawItems(const std::vector<DrawItem>& items);
    /// A new surface size (the pbuffer is made anew; the context and its objects stay).
    bool resize(int width, int height);
    /// Loses the context as a phone does when the app's surface goes away: every GL object is
    /// gone and a new context takes its place. The engine's re-creation steps bring them back.
    bool loseContext();

    int width() const { return width_; }
    int height() const { return height_; }
    /// The last frame, top row first, RGBA.
    std::vector<std::uint8_t> readFrame() const { return renderer_.readFrame(width_, height_); }
    Renderer& renderer() { return renderer_; }

private:
    bool makeContext();
    bool makeSurface();
    std::string error_;
    int width_, height_;
    void* display_ = nullptr;
    void* config_ = nullptr;
    void* context_ = nullptr;
    void* surface_ = nullptr;
    Renderer renderer_;
    headless::RecordingAudio audio_;
    std::vector<DrawItem> drawList_;
};

}  // namespace engine::gles2
