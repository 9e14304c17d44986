// The set rewards that greet the first arrival at page 2 and at page 3 of the level select. Each
// plays twice: once parked off screen, then over its page tab with the reward sound.
#include "core/HelloWorld.h"
#include "core/settings_keys.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/settings.h"
#include "framework/anim_nodes.h"
#include "framework/level_skeleton.h"
#include "framework/sound.h"

engine::Sprite* Anim_pass_set1_Sprite = nullptr;
engine::SpriteBatch* Anim_pass_set1_Sprite_batch = nullptr;
engine::Sprite* Anim_pass_set2_Sprite = nullptr;
engine::SpriteBatch* Anim_pass_set2_Sprite_batch = nullptr;

namespace {

struct SetReward {
    const char* plist;
    const char* image;
    const char* firstFrame;
    const char* format;
    float tabY;  // design y of the page tab the visible phase plays over
    engine::Sprite** sprite;
    engine::SpriteBatch** batch;
    void (HelloWorld::*invisibleDone)(engine::Node*);
    void (HelloWorld::*visibleDone)(engine::Node*);
    const char* shownKey;  // stored true once the child has seen the whole reward
};

const SetReward kPage2{"pass_set1.plist",
                       "pass_set1.png",
                       "Mid_000001.png",
                       "Mid_00000%01d.png",
                       240,
                       &Anim_pass_set1_Sprite,
                       &Anim_pass_set1_Sprite_batch,
                       &HelloWorld::Anim_pass_set1_finish,
                       &HelloWorld::Anim_pass_set1_finish2,
                       keys::Set1};
const SetReward kPage3{"pass_set2.plist",
                       "pass_set2.png",
                       "High_000001.png",
                       "High_00000%01d.png",
                       120,
                       &Anim_pass_set2_Sprite,
                       &Anim_pass_set2_Sprite_batch,
                       &HelloWorld::Anim_pass_set2_finish,
                       &HelloWorld::Anim_pass_set2_finish2,
                       keys::Set2};

void play(HelloWorld* layer, const SetReward& reward, bool visible) {
    if (visible) sound::play(sound::Reward);
    engine::AtlasCache& frames = anim::cacheOf(*layer);
    frames.load(reward.plist);
    const anim::Batched shown = anim::batched(reward.firstFrame, reward.image);
    *reward.sprite = shown.sprite;
    *reward.batch = shown.batch;
    if (visible)
        shown.sprite->setPosition(level::design(80, reward.tabY));
    else
        level::park(shown.sprite);
    shown.sprite->setScaleX(w1);
    shown.sprite->setScaleY(h1);
    layer->addChild(shown.batch);

    anim::Frames list;
    anim::appendFrames(frames, list, reward.format, 1, 7);
    using namespace engine::actions;
    shown.sprite->runAction(
        sequence({frameAnimation(list, 0.1), callback(layer, visible ? reward.visibleDone : reward.invisibleDone)}));
}

// The reward counts as shown only now: one cut short by a level button or the back key plays
// again at the next arrival on its page.
void finishVisible(engine::Node* sprite, const SetReward& reward) {
    anim::removeBatchOf(sprite);
    auto& store = engine::Settings::instance();
    store.setBool(reward.shownKey, true);
    store.flush();
    if (Music_Open) engine::AudioEngine::instance().resumeBackgroundMusic();
}

}  // namespace

void HelloWorld::Anim_pass_set1() { play(this, kPage2, false); }
void HelloWorld::Anim_pass_set1_b() { play(this, kPage2, true); }
void HelloWorld::Anim_pass_set2() { play(this, kPage3, false); }
void HelloWorld::Anim_pass_set2_b() { play(this, kPage3, true); }

void HelloWorld::Anim_pass_set1_finish(engine::Node* node) {
    anim::removeBatchOf(node);
    Anim_pass_set1_b();
}
void HelloWorld::Anim_pass_set2_finish(engine::Node* node) {
    anim::removeBatchOf(node);
    Anim_pass_set2_b();
}
void HelloWorld::Anim_pass_set1_finish2(engine::Node* node) { finishVisible(node, kPage2); }
void HelloWorld::Anim_pass_set2_finish2(engine::Node* node) { finishVisible(node, kPage3); }

// Targets of the level select's reward sequences (a2 and b2 are used by none).
void HelloWorld::a(engine::Node*) { Anim_pass_set1(); }
void HelloWorld::b(engine::Node*) { Anim_pass_set2(); }
void HelloWorld::a1(engine::Node*) { Control_Menu_Page_2(); }
void HelloWorld::b1(engine::Node*) { Control_Menu_Page_3(); }
void HelloWorld::a2(engine::Node*) { Anim_pass_set1_b(); }
void HelloWorld::b2(engine::Node*) { Anim_pass_set2_b(); }
