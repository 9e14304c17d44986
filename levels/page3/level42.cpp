// Level 42, played in three stages.
#include "framework/anim_state.h"
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"
#include "mechanics/attention_blink.h"

namespace {

// The attention blink: how its stop blink lasts, and the hotspot image.
const blink::Member kBlinkB{42, "42B", 0.2, "Blink_2.png"};
const blink::Registration registeredB{kBlinkB};
const blink::Member kBlinkC{42, "42C", 0.2, "Blink_2.png"};
const blink::Registration registeredC{kBlinkC};

}  // namespace

void HelloWorld::Level42A() {
    // Every play of the level starts at stage A, so the pass of stage B must open stage C even
    // when an earlier play was left in stage C.
    currentLevel42 = 2;
    level::beginStage(this, 42, 1);
    const level::Fit fit = level::stageCover(this, "Level42_bg_1.png");
    level::menu(this, {level::backButton(this, fit, 1.0, 50, 435)});
}

void HelloWorld::Level42B() {
    Level42B_pSprite = level::beginStage(this, 42, 2, "Level42_bg_2.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level42B_pSprite), 0.9, 53, 440)});
}

void HelloWorld::Level42C() {
    Level42C_pSprite = level::beginStage(this, 42, 3, "Level42_bg_3.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level42C_pSprite), 0.9, 53, 440)});
}
