// Level 45: which animal lives in the snow? Photo 1 is right: the other fades while it moves to
// the middle and then grows; the level is solved when it has grown.
#include "engine/actions.h"
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"
#include "mechanics/celebration.h"
#include "mechanics/photo_table.h"
#include "mechanics/tap_choice.h"

namespace a = engine::actions;

void HelloWorld::Level45() {
    Level45_Check = 0;
    Level45_pSprite = level::begin(this, 45, "Level45_bg.png");
    const level::Fit fit = level::fitOf(Level45_pSprite);
    level::menu(this,
                layout::buttons(this, fit,
                                {{&Level45_photo1, "Level45_1.png", 600, 240, &HelloWorld::Level45_photo1CallBack},
                                 {&Level45_photo2, "Level45_2.png", 200, 240, &HelloWorld::Level45_photo2CallBack}}));
    level::menu(this, {level::backButton(this, fit, 1.0, 50, 435)});
}

// The faded photo stays in its menu; the solved flag keeps it still.
void HelloWorld::Level45_photo2CallBack(engine::Node*) {
    tap::wrongTap(Level45_photo2, 200, 240, Level45_Check, tap::Guard::All);
}

// The end scale follows the window's width in both directions, whatever the fit was.
void HelloWorld::Level45_photo1CallBack(engine::Node*) {
    if (tap::blocked(tap::Guard::All, true) || Level45_Check) return;
    Level45_Check = 1;
    Level45_photo2->runAction(a::fadeOut(2.0));
    tap::glide(this, Level45_photo1,
               {a::moveTo(3.0, level::design(400, 240)), a::scaleTo(3.0, static_cast<float>(w1 * 0.7))},
               &HelloWorld::Level45_photo1_spriteMoveFinished);
}

void HelloWorld::Level45_photo1_spriteMoveFinished(engine::Node*) { randomCelebration(this); }
