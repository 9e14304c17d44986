/*
 * Supplies the steps from atlas to moving sprite: numbered names become a frame list, and a sprite
 * is paired with a batch on the atlas image. At the end, removeBatchOf climbs from the sprite to
 * its parent and removes both.
 */
#include "framework/frame_animation.h"

#include <cstdio>

#include "core/HelloWorld.h"
#include "engine/director.h"

namespace anim {

std::string frameName(const char* format, int number) {
    char name[64];
    // Cuts names longer than 63 characters; "cross00%02d.png" with 7 gives "cross0007.png".
    std::snprintf(name, sizeof name, format, number);
    return name;
}

void appendFrames(engine::AtlasCache& cache, Frames& frames, const char* format, int first, int last) {
    for (int n = first; n <= last; ++n) frames.push_back(cache.frame(frameName(format, n)));
}

engine::AtlasCache& cacheOf(const HelloWorld& layer) {
    return layer.cache ? *layer.cache : engine::AtlasCache::instance();
}

engine::Size window() { return engine::Director::instance().windowSize(); }

Batched batched(const char* firstFrame, const char* atlasImage) {
    Batched b;
    b.sprite = engine::Sprite::createWithFrameName(firstFrame);
    b.batch = engine::SpriteBatch::create(atlasImage);
    b.batch->addChild(b.sprite);
    return b;
}

void removeBatchOf(engine::Node* sprite) {
    if (!sprite) return;
    if (engine::Node* batch = sprite->parent()) batch->removeFromParent(true);
}

}  // namespace anim
