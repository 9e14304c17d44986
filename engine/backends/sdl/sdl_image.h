#pragma once
// The handle the SDL platform gives the texture cache: the picture's decode job until its pixels
// are made into a texture on the main thread, then the texture.

#include <memory>
#include <string>

#include "engine/sdl/image_decoder.h"

struct SDL_Renderer;

namespace engine::sdl {

/// Makes the textures of one kind of output (the SDL renderer, or the GLES2 renderer in the
/// window) from decoded pixels. It outlives every picture it makes; until the output is open it
/// makes none.
class TextureMaker {
public:
    virtual ~TextureMaker() = default;
    virtual bool canMake() const = 0;
    /// A texture of the pixels; null with `error` set when the output refuses it.
    virtual void* make(const DecodedImage& image, std::string& error) = 0;
    virtual void destroy(void* texture) = 0;
};

/// SDL_Texture objects of an SDL renderer.
class SdlTextureMaker : public TextureMaker {
public:
    SDL_Renderer* renderer = nullptr;
    bool canMake() const override { return renderer != nullptr; }
    void* make(const DecodedImage& image, std::string& error) override;
    void destroy(void* texture) override;
};

class SdlImage {
public:
    /// Holds the job the decoder queued for the file; its texture will come from `maker`.
    SdlImage(ImageDecoder& decoder, std::shared_ptr<DecodeJob> job, TextureMaker& maker);
    ~SdlImage();
    SdlImage(const SdlImage&) = delete;
    SdlImage& operator=(const SdlImage&) = delete;

    /// The texture, made on first use; waits for the pixels if they are not decoded yet. Null
    /// when the file did not decode (said once) or the output is not open yet.
    void* texture();
    /// Makes the texture if the pixels are ready, without waiting; true once nothing is left to do.
    bool finishIfDecoded();

private:
    void finish();

    ImageDecoder& decoder_;
    TextureMaker& maker_;
    std::string path_;
    std::shared_ptr<DecodeJob> job_;  // null once finished
    void* texture_ = nullptr;
};

}  // namespace engine::sdl
