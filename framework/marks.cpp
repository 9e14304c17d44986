// The feedback marks: a cross where a missed tap landed, a circle around a right answer.
#include "core/HelloWorld.h"
#include "engine/actions.h"
#include "framework/anim_nodes.h"
#include "framework/anim_state.h"
#include "framework/sound.h"

engine::Sprite* cross_Sprite = nullptr;
engine::SpriteBatch* cross_Sprite_batch = nullptr;
engine::Sprite* circle_Sprite = nullptr;
engine::SpriteBatch* circle_Sprite_batch = nullptr;

using namespace engine::actions;

void HelloWorld::Anim_cross(float x, float y) {
    if (cross_Anim_Running) return;
    cross_Anim_Running = 1;

    engine::AtlasCache& frames = anim::cacheOf(*this);
    frames.load("cross.plist");
    const anim::Batched cross = anim::batched("cross0001.png", "cross.png");
    cross_Sprite = cross.sprite;
    cross_Sprite_batch = cross.batch;
    cross_Sprite_batch->setPosition(x, y);
    cross_Sprite_batch->setScale(0.5f);
    addChild(cross_Sprite_batch);

    anim::Frames list;
    anim::appendFrames(frames, list, "cross00%02d.png", 1, 14);
    cross_Sprite->runAction(sequence({frameAnimation(list, 0.03), callback(this, &HelloWorld::Anim_cross_Finish)}));
    // The running animation holds its own frames.
    frames.unload("cross.plist");
}

void HelloWorld::Anim_cross_Finish(engine::Node* node) {
    anim::removeBatchOf(node);
    cross_Anim_Running = 0;
}

void HelloWorld::Anim_circle(float x, float y, float size) {
    sound::play(sound::Circle);

    // The two circle atlases alternate by level: even levels draw the "circle3" frames.
    const bool even = currentLevel % 2 == 0;
    const char* plist = even ? "circle2.plist" : "circle3.plist";
    engine::AtlasCache& frames = anim::cacheOf(*this);
    frames.load(plist);
    const anim::Batched circle = even ? anim::batched("circle30001.png", "circle2.png")
                                      : anim::batched("circle20001.png", "circle3.png");
    circle_Sprite = circle.sprite;
    circle_Sprite_batch = circle.batch;
    circle_Sprite_batch->setPosition(x * w1, y * h1);
    circle_Sprite_batch->setScale(size * w1);
    addChild(circle_Sprite_batch);

    anim::Frames list;
    anim::appendFrames(frames, list, even ? "circle300%02d.png" : "circle200%02d.png", 1, 10);
    circle_Sprite->runAction(sequence({frameAnimation(list, 0.05), callback(this, &HelloWorld::Anim_circle_Finish)}));
    frames.unload(plist);
}

// The circle stays on its last frame until the layer is cleared.
void HelloWorld::Anim_circle_Finish(engine::Node*) {}
