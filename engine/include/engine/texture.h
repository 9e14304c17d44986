#pragma once
// A loaded image. The pixels live in the backend (a GPU/renderer texture, or nothing at all in
// the headless backend); the engine keeps the size, read from the real file.

#include <memory>
#include <string>

namespace engine {

class Texture {
public:
    /// Resource name as the game gave it, e.g. "Level8_bg.png".
    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    /// False when the file was missing or unreadable: the texture is then 0 × 0 and draws nothing.
    bool valid() const { return width_ > 0 && height_ > 0; }
    /// Backend-owned handle (SDL_Texture* on the desktop); null in the headless backend.
    void* handle() const { return handle_; }

    // Used by the texture cache and the backends.
    Texture(std::string name, int w, int h, void* handle)
        : name_(std::move(name)), width_(w), height_(h), handle_(handle) {}
    void reset(int w, int h, void* handle) { width_ = w; height_ = h; handle_ = handle; }
    ~Texture();

private:
    std::string name_;
    int width_ = 0, height_ = 0;
    void* handle_ = nullptr;
};
using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
