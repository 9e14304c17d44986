// Level 44: which one can roll down the hill? Photo 1 is right: a copy of it rolls from its place
// down to the foot of the hill, and the level is solved when it arrives.
#include "engine/actions.h"
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"
#include "mechanics/celebration.h"
#include "mechanics/photo_table.h"
#include "mechanics/tap_choice.h"

namespace a = engine::actions;

void HelloWorld::Level44() {
    Level44_Check = 0;
    Level44_pSprite = level::begin(this, 44, "Level44_bg.png");
    const level::Fit fit = level::fitOf(Level44_pSprite);
    level::menu(this,
                layout::buttons(this, fit,
                                {{&Level44_photo1, "Level44_1.png", 220, 260, &HelloWorld::Level44_photo1CallBack},
                                 {&Level44_photo2, "Level44_2.png", 220, 90, &HelloWorld::Level44_photo2CallBack}}));
    level::menu(this, {level::backButton(this, fit, 1.0, 50, 435)});
}

void HelloWorld::Level44_photo2CallBack(engine::Node*) {
    tap::wrongTap(Level44_photo2, 220, 90, Level44_Check, tap::Guard::All);
}

// The photo itself stays where it is; its copy does the rolling.
void HelloWorld::Level44_photo1CallBack(engine::Node*) {
    if (tap::blocked(tap::Guard::All, true) || Level44_Check) return;
    Level44_Check = 1;
    engine::Sprite* ball = level::sprite(this, "Level44_3.png", level::fitOf(Level44_pSprite), 220, 260);
    tap::glide(this, ball, {a::moveTo(2.0, level::design(520, 80))}, &HelloWorld::Level44_photo1_spriteMoveFinished);
}

void HelloWorld::Level44_photo1_spriteMoveFinished(engine::Node*) { randomCelebration(this); }
