/*
 * Makes sprites from a whole image or from an atlas frame, and sets image name, texture, texture
 * rectangle and content size together so that they agree. Missing frames are logged and still give
 * a sprite, so callers of the frame functions get no null.
 */
#include "engine/sprite.h"

#include "engine/atlas_cache.h"
#include "engine/log.h"
#include "engine/texture_cache.h"

namespace engine {

Sprite* Sprite::create(const std::string& imageFile) {
    Sprite* s = adopt(new Sprite());
    s->imageName_ = imageFile;
    s->texture_ = TextureCache::instance().get(imageFile);
    const float w = static_cast<float>(s->texture_->width()), h = static_cast<float>(s->texture_->height());
    s->textureRect_ = Rect(0, 0, w, h);
    s->setContentSize({w, h});
    return s;
}

Sprite* Sprite::createWithFrameName(const std::string& frameName) {
    SpriteFramePtr frame = AtlasCache::instance().frame(frameName);  // logs when unknown
    if (frame) return createWithFrame(frame);
    // An unknown frame gives a sprite without a texture set, which still carries the name that was
    // asked for.
    Sprite* s = adopt(new Sprite());
    s->imageName_ = frameName;
    return s;
}

Sprite* Sprite::createWithFrame(const SpriteFramePtr& frame) {
    Sprite* s = adopt(new Sprite());
    if (frame)
        s->setFrame(frame);
    else
        logErrorOnce("sprite", "a sprite was made from a missing frame; it is drawn as nothing (0 x 0)");
    return s;
}

void Sprite::setFrame(const SpriteFramePtr& frame) {
    if (!frame) {
        logErrorOnce("sprite", "setFrame called with a missing frame; the sprite keeps its frame");
        return;
    }
    imageName_ = frame->name();
    texture_ = frame->texture();
    textureRect_ = frame->rect();
    // The node's size is the frame's original size, which is kept apart from the rectangle read
    // from the texture.
    setContentSize(frame->originalSize());
}

}  // namespace engine
