// Level 30: six photos in two columns; photo 2 is right. The five others fade out together
// (they are one menu) while the right photo moves towards the middle and grows.
#include "engine/actions.h"
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"
#include "mechanics/celebration.h"
#include "mechanics/photo_table.h"
#include "mechanics/tap_choice.h"

namespace a = engine::actions;

void HelloWorld::Level30() {
    // A 1 left over from an earlier win would make photo 2 ignore its taps from the start.
    Level30_checkwin = 0;
    Level30_pSprite = level::begin(this, 30, "Level30_bg.png");
    // The fit is read from the background sprite, so level::begin has to come first.
    const level::Fit fit = level::fitOf(Level30_pSprite);
    using H = HelloWorld;
    // Photo 2 is missing from this list on purpose: it sits between photos 1 and 3 on the screen,
    // but in this menu it would fade with the others.
    const auto wrong = layout::buttons(this, fit,
                                       {{&Level30_photo1, "Level30_1.png", 120, 280, &H::Level30_photo1CallBack},
                                        {&Level30_photo3, "Level30_3.png", 120, 80, &H::Level30_photo3CallBack},
                                        {&Level30_photo4, "Level30_4.png", 320, 280, &H::Level30_photo4CallBack},
                                        {&Level30_photo5, "Level30_5.png", 320, 180, &H::Level30_photo5CallBack},
                                        {&Level30_photo6, "Level30_6.png", 320, 80, &H::Level30_photo6CallBack}});
    const auto right =
        layout::buttons(this, fit, {{&Level30_photo2, "Level30_2.png", 120, 180, &H::Level30_photo2CallBack}});
    // The menu is stored because photo2CallBack starts the fade on it long after this function has
    // returned.
    Level30_Menu_1 = level::menu(this, wrong);
    Level30_Menu_2 = level::menu(this, right);
    level::menu(this, {level::backButton(this, fit, 0.9, 748, 440)});
}

// The place handed to wrongTap repeats the photo's entry in the table above, here 120, 280; if a
// photo is moved, both must change together.
void HelloWorld::Level30_photo1CallBack(engine::Node*) {
    tap::wrongTap(Level30_photo1, 120, 280, Level30_checkwin, tap::Guard::All);
}
void HelloWorld::Level30_photo3CallBack(engine::Node*) {
    tap::wrongTap(Level30_photo3, 120, 80, Level30_checkwin, tap::Guard::All);
}
void HelloWorld::Level30_photo4CallBack(engine::Node*) {
    tap::wrongTap(Level30_photo4, 320, 280, Level30_checkwin, tap::Guard::All);
}
void HelloWorld::Level30_photo5CallBack(engine::Node*) {
    tap::wrongTap(Level30_photo5, 320, 180, Level30_checkwin, tap::Guard::All);
}
void HelloWorld::Level30_photo6CallBack(engine::Node*) {
    tap::wrongTap(Level30_photo6, 320, 80, Level30_checkwin, tap::Guard::All);
}

void HelloWorld::Level30_photo2CallBack(engine::Node*) {
    // The flag test drops a second tap on photo 2 while its animation is still running, so the
    // glide and the win cannot be started twice.
    if (tap::blocked(tap::Guard::All, true) || Level30_checkwin) return;
    // Set before the animations start, not when they end: from here on the wrong photos, which
    // pass this flag to wrongTap, no longer react.
    Level30_checkwin = 1;
    // The fade lasts 2 s, as long as the move below.
    Level30_Menu_1->runAction(a::fadeOut(2.0));
    // The end scale depends on w1 and is not a fixed number: with w1 at 1.25 it would be 1.25 *
    // 0.8 = 1.0. The win waits for the handler at the end of the glide.
    tap::glide(this, Level30_photo2,
               {a::moveTo(2.0, level::design(260, 200)), a::scaleTo(2.0, static_cast<float>(w1 * 0.8))},
               &HelloWorld::Level30_photo2_spriteMoveFinished);
}

void HelloWorld::Level30_photo2_spriteMoveFinished(engine::Node*) { Level30_win(); }

void HelloWorld::Level30_win() {
    if (Level30_checkwin) randomCelebration(this);
}
