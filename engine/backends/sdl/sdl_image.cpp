#include "sdl_image.h"

#include <SDL.h>

#include "engine/log.h"

namespace engine::sdl {

SdlImage::SdlImage(ImageDecoder& decoder, std::shared_ptr<DecodeJob> job)
    : decoder_(decoder), path_(job->path()), job_(std::move(job)) {}

SdlImage::~SdlImage() {
    if (job_) decoder_.cancel(job_);
    if (texture_) SDL_DestroyTexture(texture_);
}

SDL_Texture* SdlImage::texture(SDL_Renderer* renderer) {
    if (job_ && renderer) finish(renderer);
    return texture_;
}

bool SdlImage::finishIfDecoded(SDL_Renderer* renderer) {
    if (job_ && renderer && job_->done()) finish(renderer);
    return !job_;
}

void SdlImage::finish(SDL_Renderer* renderer) {
    DecodedImage image = decoder_.take(job_);
    job_.reset();
    if (!image.error.empty()) {
        logResourceProblem("image", path_, "cannot decode " + path_ + ": " + image.error);
        return;
    }
    const Uint32 format = image.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    texture_ = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (texture_ && SDL_UpdateTexture(texture_, nullptr, image.pixels.get(), image.width * 4) != 0) {
        SDL_DestroyTexture(texture_);
        texture_ = nullptr;
    }
    if (!texture_) logErrorOnce("image", "cannot make a texture of " + path_ + ": " + SDL_GetError());
}

}  // namespace engine::sdl
