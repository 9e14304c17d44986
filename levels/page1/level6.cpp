// Level 6: one right photo of four; it flies to the centre, where a picture fades away, and grows.
#include "engine/actions.h"
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"
#include "mechanics/celebration.h"
#include "mechanics/photo_table.h"
#include "mechanics/tap_choice.h"

namespace a = engine::actions;

void HelloWorld::Level6() {
    // Reset on entry because the global survives leaving the level, and both the wrong and the
    // right photos consult it.
    Level6_checkwin = 0;
    Level6_pSprite = level::begin(this, 6, "Level6_bg.png");
    const level::Fit fit = level::fitOf(Level6_pSprite);
    level::menu(this,
                layout::buttons(this, fit,
                                {{&Level6_photo1, "Level6_1.png", 160, 290, &HelloWorld::Level6_photo1CallBack},
                                 {&Level6_photo2, "Level6_2.png", 660, 290, &HelloWorld::Level6_photo2CallBack},
                                 {&Level6_photo3, "Level6_3.png", 160, 100, &HelloWorld::Level6_photo3CallBack},
                                 {&Level6_photo4, "Level6_4.png", 660, 100, &HelloWorld::Level6_photo4CallBack}}));
    level::menu(this, {level::backButton(this, fit, 1.0, 50, 435)});
    // The centre picture is a sprite and not a button, so it has no callback. Its pointer is kept
    // because the right photo's callback fades it.
    layout::sprites(this, fit, {{&Level6_photo5, "Level6_5.png", 430, 200}});
}

// Passes the photo's place from Level6() once more; a button that is moved there needs the new
// numbers here.
void HelloWorld::Level6_photo1CallBack(engine::Node*) {
    tap::wrongTap(Level6_photo1, 160, 290, Level6_checkwin, tap::Guard::All);
}
void HelloWorld::Level6_photo2CallBack(engine::Node*) {
    tap::wrongTap(Level6_photo2, 660, 290, Level6_checkwin, tap::Guard::All);
}
void HelloWorld::Level6_photo3CallBack(engine::Node*) {
    tap::wrongTap(Level6_photo3, 160, 100, Level6_checkwin, tap::Guard::All);
}

void HelloWorld::Level6_photo4CallBack(engine::Node*) {
    // Once the flag is set, further taps are dropped, so the fade and the flight are started once
    // per visit.
    if (tap::blocked(tap::Guard::All, true) || Level6_checkwin) return;
    Level6_checkwin = 1;
    Level6_photo5->runAction(a::fadeOut(1.0));
    // The target (430, 200) is exactly where photo 5 stands, so the right photo takes its place.
    // The fade lasts one second and the move two, which leaves the spot empty on arrival. The
    // photo ends at scale w1.
    tap::glide(this, Level6_photo4, {a::moveTo(2.0, level::design(430, 200)), a::scaleTo(2.0, w1)},
               &HelloWorld::Level6_photo4_spriteMoveFinished);
}

// Reached through the glide and not from the tap, so the flight is seen before the celebration.
void HelloWorld::Level6_photo4_spriteMoveFinished(engine::Node*) { randomCelebration(this); }
