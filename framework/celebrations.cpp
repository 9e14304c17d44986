// The two celebrations of a solved level. Both start the pass banner while they are built, and
// the banner's end runs the pass flow.
#include "core/HelloWorld.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "framework/anim_nodes.h"
#include "framework/anim_state.h"

engine::Sprite* m_pSprite1 = nullptr;
engine::SpriteBatch* spritebatch1 = nullptr;
engine::Sprite* m_pSprite2 = nullptr;
engine::SpriteBatch* spritebatch2 = nullptr;
engine::Sprite* rainbow_Sprite = nullptr;
engine::SpriteBatch* rainbow_Sprite_batch = nullptr;
anim::Frames animFrames_rain;

using namespace engine::actions;

namespace {

bool celebrationRunning() { return AnimRunning || rainbow_Anim_Running; }

// Full screen: centred on the window, stretched by the design scales.
void fillWindow(engine::Sprite* sprite) {
    const engine::Size win = anim::window();
    sprite->setPosition(win.width / 2, win.height / 2);
    sprite->setScaleX(w1);
    sprite->setScaleY(h1);
}

}  // namespace

void HelloWorld::Anim() {
    if (celebrationRunning()) return;
    engine::AtlasCache& frames = anim::cacheOf(*this);
    frames.load("win1.plist");
    engine::AudioEngine::instance().stopAllEffects();
    const anim::Batched first = anim::batched("Win0001.png", "win1.png");
    m_pSprite1 = first.sprite;
    spritebatch1 = first.batch;
    AnimRunning = 1;
    fillWindow(m_pSprite1);
    addChild(spritebatch1);

    anim::Frames list;
    anim::appendFrames(frames, list, "Win00%02d.png", 1, 17);
    // The cheer starts with the celebration, not with its last frame.
    Random_Right_Effect();
    m_pSprite1->runAction(
        sequence({delay(0.5), frameAnimation(list, 0.1), callback(this, &HelloWorld::AnimFinish)}));
}

void HelloWorld::AnimFinish(engine::Node* node) {
    anim::removeBatchOf(node);
    Anim2();
}

void HelloWorld::Anim2() {
    engine::AtlasCache& frames = anim::cacheOf(*this);
    frames.load("win2.plist");
    const anim::Batched second = anim::batched("Win0018.png", "win2.png");
    m_pSprite2 = second.sprite;
    spritebatch2 = second.batch;
    fillWindow(m_pSprite2);
    addChild(spritebatch2);

    anim::Frames list;
    anim::appendFrames(frames, list, "Win00%02d.png", 18, 24);
    Anim_pass();
    anim::appendFrames(frames, list, "Win00%02d.png", 25, 30);
    m_pSprite2->runAction(
        sequence({delay(0.5), frameAnimation(list, 0.1), callback(this, &HelloWorld::AnimFinish2)}));
}

void HelloWorld::AnimFinish2(engine::Node* node) {
    anim::removeBatchOf(node);
    engine::AtlasCache& frames = anim::cacheOf(*this);
    frames.unload("win1.plist");
    frames.unload("win2.plist");
}

void HelloWorld::Anim_rainbow() {
    if (celebrationRunning()) return;
    engine::AtlasCache& frames = anim::cacheOf(*this);
    frames.load("win_rainbow.plist");
    engine::AudioEngine::instance().stopAllEffects();
    const anim::Batched rainbow = anim::batched("win20001.png", "win_rainbow.png");
    rainbow_Sprite = rainbow.sprite;
    rainbow_Sprite_batch = rainbow.batch;
    rainbow_Anim_Running = 1;
    fillWindow(rainbow_Sprite);
    addChild(rainbow_Sprite_batch);

    // The cheer and the pass banner both start at once, while the frame list is being filled.
    animFrames_rain.clear();
    anim::appendFrames(frames, animFrames_rain, "win200%02d.png", 1, 10);
    Random_Right_Effect();
    anim::appendFrames(frames, animFrames_rain, "win200%02d.png", 11, 28);
    Anim_pass();
    anim::appendFrames(frames, animFrames_rain, "win200%02d.png", 29, 32);
    rainbow_Sprite->runAction(
        sequence({frameAnimation(animFrames_rain, 0.04), callback(this, &HelloWorld::Anim_rainbow_Finish)}));
    animFrames_rain.clear();
}

// The rainbow keeps its last frame until the next level clears the layer.
void HelloWorld::Anim_rainbow_Finish(engine::Node*) {}
