/*
 * Hands a texture's image handle back to the platform on destruction.
 */
#include "engine/texture.h"

#include "engine/platform.h"

namespace engine {

Texture::~Texture() {
    if (handle_ && platform()) platform()->releaseImage(handle_);
}

}  // namespace engine
