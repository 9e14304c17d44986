// The pass banner and the pass flow: unlock the next level and open it, or return to the level
// select after levels 20, 40 (first time) and 60.
#include "core/HelloWorld.h"
#include "core/level_table.h"
#include "core/settings_keys.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/settings.h"
#include "framework/anim_state.h"
#include "framework/frame_animation.h"
#include "framework/level_skeleton.h"

using namespace engine::actions;

void HelloWorld::Anim_pass() {
    engine::AtlasCache& frames = anim::cacheOf(*this);
    frames.load("pass.plist");
    const engine::Size win = anim::window();
    const anim::Batched banner = anim::batched("PassLevel0001.png", "pass.png");
    banner.sprite->setPosition(win.width / 2, 160 * h1);
    banner.sprite->setScaleX(w1);
    banner.sprite->setScaleY(h1);
    addChild(banner.batch);

    anim::Frames list;
    anim::appendFrames(frames, list, "PassLevel00%02d.png", 1, 22);
    // The rainbow starts the banner at once, the other celebration 2.2 s in; the longer wait
    // lets the rainbow be seen after the banner.
    const double wait = rainbow_Anim_Running ? 1.7 : 0.7;
    banner.sprite->runAction(
        sequence({frameAnimation(list, 0.05), delay(wait), callback(this, &HelloWorld::Anim_pass_finish)}));
    // The next level's pictures decode while the banner plays, so its build finds them ready.
    if (currentLevel >= 1 && currentLevel < 60) level::prefetchPictures(currentLevel + 1);
}

namespace {

// After 20 and 40 the level select greets the new page once; `level` is the first on that page.
bool firstArrivalAt(int level, const char* setKey) {
    auto& store = engine::Settings::instance();
    return store.getInt(keys::Level, 0) == level && !store.getBool(setKey, false);
}

// Levels 42 and 46 pass twice: stage B opens stage C, stage C opens the level after.
void passStage(HelloWorld* layer, int& counter, void (HelloWorld::*stageC)(), int next) {
    layer->CheckPlayedLevel(next);
    if (counter == 2) {
        counter = 3;
        (layer->*stageC)();
    } else if (counter == 3) {
        counter = 2;
        buildLevel(layer, next);
    }
}

}  // namespace

void HelloWorld::Anim_pass_finish(engine::Node*) {
    AnimRunning = 0;
    rainbow_Anim_Running = 0;

    const int n = currentLevel;
    switch (n) {
    case 20:
    case 40:
        CheckPlayedLevel(n + 1);
        if (firstArrivalAt(n + 1, n == 20 ? keys::Set1 : keys::Set2))
            initMenu();
        else
            buildLevel(this, n + 1);
        break;
    case 42:
        passStage(this, currentLevel42, &HelloWorld::Level42C, 43);
        break;
    case 46:
        passStage(this, currentLevel46, &HelloWorld::Level46C, 47);
        break;
    case 60:
        CheckPlayedLevel(61);
        if (Music_Open) engine::AudioEngine::instance().resumeBackgroundMusic();
        initMenu();
        break;
    default:
        if (n >= 1 && n <= 59) {
            CheckPlayedLevel(n + 1);
            buildLevel(this, n + 1);
        }
        break;
    }
}

// No button or action uses it; it opens the first level.
void HelloWorld::menuCloseCallback(engine::Node*) { Level1(); }
