// Level 58: which one becomes a butterfly? The caterpillar glides to the middle and grows while
// the snail fades; no circle. Once it is tapped the snail is dead.
#include "engine/actions.h"
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"
#include "mechanics/celebration.h"
#include "mechanics/photo_table.h"
#include "mechanics/tap_choice.h"

namespace a = engine::actions;

void HelloWorld::Level58() {
    // The flag is a global and outlives the scene, so without this reset a replay would start with
    // both photos dead.
    Level58_checkwin = 0;
    Level58_pSprite = level::begin(this, 58, "Level58_bg.png");
    const level::Fit fit = level::fitOf(Level58_pSprite);
    level::menu(this, layout::buttons(this, fit,
                                      {{&Level58_photo1, "Level58_1.png", 200, 190, &HelloWorld::Level58_photo1CallBack},
                                       {&Level58_photo2, "Level58_2.png", 600, 190, &HelloWorld::Level58_photo2CallBack}}));
    level::menu(this, {level::backButton(this, fit, 0.9, 750, 435)});
}

void HelloWorld::Level58_photo1CallBack(engine::Node*) {
    tap::wrongTap(Level58_photo1, 200, 190, Level58_checkwin, tap::Guard::All);
}

void HelloWorld::Level58_photo2CallBack(engine::Node*) {
    // The flag is tested before anything moves and set at once, so a second tap during the
    // two-second glide cannot start another one.
    if (tap::blocked(tap::Guard::All, true) || Level58_checkwin) return;
    Level58_checkwin = 1;
    Level58_photo1->runAction(a::fadeOut(1.0));
    // Move and growth both take 2.0 seconds, twice the snail's fade, so the snail is gone halfway.
    // The celebration waits in the finish callback instead of covering the glide.
    tap::glide(this, Level58_photo2,
               {a::moveTo(2.0, level::design(400, 200)), a::scaleTo(2.0, static_cast<float>(w1 * 0.7))},
               &HelloWorld::Level58_photo2_spriteMoveFinished);
}

void HelloWorld::Level58_photo2_spriteMoveFinished(engine::Node*) { randomCelebration(this); }
