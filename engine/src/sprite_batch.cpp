/*
 * Makes a batch bound to a cached texture, so batches naming the same image share it.
 */
#include "engine/sprite_batch.h"

#include "engine/texture_cache.h"

namespace engine {

SpriteBatch* SpriteBatch::create(const std::string& imageFile) {
    SpriteBatch* b = adopt(new SpriteBatch());
    b->texture_ = TextureCache::instance().get(imageFile);
    return b;
}

}  // namespace engine
