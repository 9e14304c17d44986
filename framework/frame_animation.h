#pragma once
// What every mark, celebration, banner and reward shares: an atlas frame shown by one sprite in a
// sprite batch on the atlas image, frame lists named by a printf format, the window read afresh.

#include <string>
#include <vector>

#include "engine/atlas_cache.h"
#include "engine/sprite.h"
#include "engine/sprite_batch.h"
#include "engine/types.h"

class HelloWorld;

namespace anim {

using Frames = std::vector<engine::SpriteFramePtr>;

/// The frame name for `number` in a one-integer printf format, e.g. ("cross00%02d.png", 7).
std::string frameName(const char* format, int number);

/// Appends the frames `first` … `last` (inclusive) of the loaded atlases to `frames`. A frame no
/// atlas has still takes its place, so the animation keeps its length without its picture.
void appendFrames(engine::AtlasCache& cache, Frames& frames, const char* format, int first, int last);

/// The layer's sprite-frame cache (the engine's shared one before the first title page).
engine::AtlasCache& cacheOf(const HelloWorld& layer);

/// The window size as the engine reports it now.
engine::Size window();

/// A sprite showing `firstFrame` inside a new batch bound to `atlasImage`, the sprite at the
/// batch's origin. Neither is added to the layer yet.
struct Batched {
    engine::Sprite* sprite = nullptr;
    engine::SpriteBatch* batch = nullptr;
};
Batched batched(const char* firstFrame, const char* atlasImage);

/// Removes, with clean-up, the batch that holds `sprite` (the sprite goes with it).
void removeBatchOf(engine::Node* sprite);

}  // namespace anim
