#pragma once
// The handle the SDL platform gives the texture cache: the picture's decode job until its pixels
// are made into a texture on the main thread, then the texture.

#include <memory>
#include <string>

#include "engine/sdl/image_decoder.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

class SdlImage {
public:
    /// Holds the job the decoder queued for the file.
    SdlImage(ImageDecoder& decoder, std::shared_ptr<DecodeJob> job);
    ~SdlImage();
    SdlImage(const SdlImage&) = delete;
    SdlImage& operator=(const SdlImage&) = delete;

    /// The texture, made on first use; waits for the pixels if they are not decoded yet. Null
    /// when the file did not decode (said once) or there is no renderer yet.
    SDL_Texture* texture(SDL_Renderer* renderer);
    /// Makes the texture if the pixels are ready, without waiting; true once nothing is left to do.
    bool finishIfDecoded(SDL_Renderer* renderer);

private:
    void finish(SDL_Renderer* renderer);

    ImageDecoder& decoder_;
    std::string path_;
    std::shared_ptr<DecodeJob> job_;  // null once finished
    SDL_Texture* texture_ = nullptr;
};

}  // namespace engine::sdl
