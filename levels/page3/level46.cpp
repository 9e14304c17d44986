// Level 46, played in three stages.
#include "framework/anim_state.h"
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"
#include "mechanics/attention_blink.h"

namespace {

// The attention blink: how its stop blink lasts, and the hotspot image.
const blink::Member kBlinkB{46, "46B", 0.2, "Blink_2.png"};
const blink::Registration registeredB{kBlinkB};
const blink::Member kBlinkC{46, "46C", 0.2, "Blink_2.png"};
const blink::Registration registeredC{kBlinkC};

}  // namespace

void HelloWorld::Level46A() {
    // Every play of the level starts at stage A, so the pass of stage B must open stage C even
    // when an earlier play was left in stage C.
    currentLevel46 = 2;
    level::beginStage(this, 46, 1);
    const level::Fit fit = level::stageCover(this, "Level46_bg_1.png");
    level::menu(this, {level::backButton(this, fit, 1.0, 50, 435)});
}

void HelloWorld::Level46B() {
    Level46B_pSprite = level::beginStage(this, 46, 2, "Level46_bg_2.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level46B_pSprite), 1.0, 50, 435)});
}

void HelloWorld::Level46C() {
    Level46C_pSprite = level::beginStage(this, 46, 3, "Level46_bg_3.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level46C_pSprite), 1.0, 53, 438)});
}
