/*
 * Turns a decode job into a texture when it is first needed. While job_ is set the pixels are
 * still owed; finish gives the job up and leaves either a texture or, after a logged failure, null
 * for good.
 */
#include "sdl_image.h"

#include <SDL.h>

#include "engine/log.h"

namespace engine::sdl {

void* SdlTextureMaker::make(const DecodedImage& image, std::string& error) {
    // An opaque picture gets a format without alpha, which lets the drawing code copy it instead
    // of blending.
    const Uint32 format = image.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (texture && SDL_UpdateTexture(texture, nullptr, image.pixels.get(), image.width * 4) != 0) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    if (!texture) error = SDL_GetError();
    return texture;
}

void SdlTextureMaker::destroy(void* texture) { SDL_DestroyTexture(static_cast<SDL_Texture*>(texture)); }

// path_ has to be initialised before job_ takes the pointer over; the members' declaration order
// decides that, not this list.
SdlImage::SdlImage(ImageDecoder& decoder, std::shared_ptr<DecodeJob> job, TextureMaker& maker)
    : decoder_(decoder), maker_(maker), path_(job->path()), job_(std::move(job)) {}

SdlImage::~SdlImage() {
    if (job_) decoder_.cancel(job_);
    if (texture_) maker_.destroy(texture_);
}

void* SdlImage::texture() {
    if (job_ && maker_.canMake()) finish();
    return texture_;
}

// True after a failed decode too: it means nothing is left to do, not that there is a texture.
bool SdlImage::finishIfDecoded() {
    if (job_ && maker_.canMake() && job_->done()) finish();
    return !job_;
}

void SdlImage::finish() {
    DecodedImage image = decoder_.take(job_);
    job_.reset();
    if (!image.error.empty()) {
        logResourceProblem("image", path_, "cannot decode " + path_ + ": " + image.error);
        return;
    }
    std::string error;
    texture_ = maker_.make(image, error);
    if (!texture_) logErrorOnce("image", "cannot make a texture of " + path_ + ": " + error);
}

}  // namespace engine::sdl
