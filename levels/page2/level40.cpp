// Level 40: three photos in a column on the right; photo 2 is right. It moves to the left part
// of the screen, tilts, and the level is solved when the tilt ends.
#include "engine/actions.h"
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"
#include "mechanics/celebration.h"
#include "mechanics/photo_table.h"
#include "mechanics/tap_choice.h"

namespace a = engine::actions;

void HelloWorld::Level40() {
    Level40_checkwin = 0;
    Level40_pSprite = level::begin(this, 40, "Level40_bg.png");
    const level::Fit fit = level::fitOf(Level40_pSprite);
    level::menu(this, layout::buttons(this, fit,
                                      {{&Level40_photo1, "Level40_1.png", 680, 310, &HelloWorld::Level40_photo1CallBack},
                                       {&Level40_photo2, "Level40_2.png", 680, 180, &HelloWorld::Level40_photo2CallBack},
                                       {&Level40_photo3, "Level40_3.png", 680, 60,
                                        &HelloWorld::Level40_photo3CallBack}}));
    level::menu(this, {level::backButton(this, fit, 0.9, 747, 440)});
}

void HelloWorld::Level40_photo1CallBack(engine::Node*) {
    tap::wrongTap(Level40_photo1, 680, 310, Level40_checkwin, tap::Guard::All);
}
void HelloWorld::Level40_photo3CallBack(engine::Node*) {
    tap::wrongTap(Level40_photo3, 680, 60, Level40_checkwin, tap::Guard::All);
}

// A tilt of 45 degrees counter-clockwise.
void HelloWorld::Level40_photo2CallBack(engine::Node*) {
    if (tap::blocked(tap::Guard::All, true) || Level40_checkwin) return;
    Level40_checkwin = 1;
    tap::glide(this, Level40_photo2, {a::moveTo(2.0, level::design(280, 180)), a::rotateTo(2.0, -45)},
               &HelloWorld::Level40_photo2_spriteMoveFinished);
}

// The level's win check.
void HelloWorld::Level40_photo2_spriteMoveFinished(engine::Node*) {
    if (Level40_checkwin) randomCelebration(this);
}
