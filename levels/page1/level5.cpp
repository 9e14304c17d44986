// Level 5: one right photo of six; the others fade while it glides to the middle and grows.
#include "engine/actions.h"
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"
#include "mechanics/celebration.h"
#include "mechanics/photo_table.h"
#include "mechanics/tap_choice.h"

namespace a = engine::actions;

void HelloWorld::Level5() {
    // The flag is global, so without this a solved visit would leave the right photo dead on the
    // next one.
    Level5_checkwin = 0;
    Level5_pSprite = level::begin(this, 5, "Level5_bg.png");
    const level::Fit fit = level::fitOf(Level5_pSprite);
    // The five wrong photos are kept apart from the right one so that they can share a menu and be
    // faded through it in one step.
    const auto wrong =
        layout::buttons(this, fit,
                        {{&Level5_photo1, "Level5_1.png", 160, 250, &HelloWorld::Level5_photo1CallBack},
                         {&Level5_photo2, "Level5_2.png", 400, 250, &HelloWorld::Level5_photo2CallBack},
                         {&Level5_photo3, "Level5_3.png", 640, 250, &HelloWorld::Level5_photo3CallBack},
                         {&Level5_photo5, "Level5_5.png", 400, 100, &HelloWorld::Level5_photo5CallBack},
                         {&Level5_photo6, "Level5_6.png", 640, 100, &HelloWorld::Level5_photo6CallBack}});
    const auto right =
        layout::buttons(this, fit, {{&Level5_photo4, "Level5_4.png", 160, 100, &HelloWorld::Level5_photo4CallBack}});
    // The back button has its own menu, which keeps it out of the fade that runs on Level5_Menu1.
    Level5_Menu1_2 = level::menu(this, {level::backButton(this, fit, 0.9, 53, 440)});
    Level5_Menu1 = level::menu(this, wrong);
    Level5_Menu2 = level::menu(this, right);
}

// The place repeats the one in Level5(), and Level5_checkwin tells wrongTap whether the right
// photo has been found.
void HelloWorld::Level5_photo1CallBack(engine::Node*) {
    tap::wrongTap(Level5_photo1, 160, 250, Level5_checkwin, tap::Guard::All);
}
void HelloWorld::Level5_photo2CallBack(engine::Node*) {
    tap::wrongTap(Level5_photo2, 400, 250, Level5_checkwin, tap::Guard::All);
}
void HelloWorld::Level5_photo3CallBack(engine::Node*) {
    tap::wrongTap(Level5_photo3, 640, 250, Level5_checkwin, tap::Guard::All);
}
void HelloWorld::Level5_photo5CallBack(engine::Node*) {
    tap::wrongTap(Level5_photo5, 400, 100, Level5_checkwin, tap::Guard::All);
}
void HelloWorld::Level5_photo6CallBack(engine::Node*) {
    tap::wrongTap(Level5_photo6, 640, 100, Level5_checkwin, tap::Guard::All);
}

void HelloWorld::Level5_photo4CallBack(engine::Node*) {
    // Either condition drops the tap before anything changes. Without the flag test, tapping the
    // gliding photo would start the fade and the glide anew.
    if (tap::blocked(tap::Guard::All, true) || Level5_checkwin) return;
    Level5_checkwin = 1;
    // Acts on the menu of wrong photos. The fade takes one second and the move alone takes two, so
    // they are gone before the right photo arrives.
    Level5_Menu1->runAction(a::fadeOut(1.0));
    // Goes from (160, 100) to (400, 200) in design coordinates. The final scale is 1.2 times w1;
    // the product with 1.2 is a double, hence the cast to float.
    tap::glide(this, Level5_photo4,
               {a::moveTo(2.0, level::design(400, 200)), a::scaleTo(2.0, static_cast<float>(w1 * 1.2))},
               &HelloWorld::Level5_photo4_spriteMoveFinished);
}

// Used as the finish callback of the glide, so the celebration waits for the photo to arrive.
void HelloWorld::Level5_photo4_spriteMoveFinished(engine::Node*) { randomCelebration(this); }
