// Level 27: three photos in a row; the middle one is right. It hops three times, its circle
// shows, and 0.6 s later the level is won. The hop plays no right sound of its own.
#include "engine/actions.h"
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"
#include "mechanics/celebration.h"
#include "mechanics/photo_table.h"
#include "mechanics/tap_choice.h"

namespace a = engine::actions;

void HelloWorld::Level27() {
    Level27_checkwin = 0;
    Level27_pSprite = level::begin(this, 27, "Level27_bg.png");
    const level::Fit fit = level::fitOf(Level27_pSprite);
    level::menu(this, layout::buttons(this, fit,
                                      {{&Level27_photo1, "Level27_1.png", 160, 170, &HelloWorld::Level27_photo1CallBack},
                                       {&Level27_photo2, "Level27_2.png", 400, 170, &HelloWorld::Level27_photo2CallBack},
                                       {&Level27_photo3, "Level27_3.png", 640, 170, &HelloWorld::Level27_photo3CallBack}}));
    level::menu(this, {level::backButton(this, fit, 1.0, 50, 435)});
}

void HelloWorld::Level27_photo1CallBack(engine::Node*) {
    tap::wrongTap(Level27_photo1, 160, 170, Level27_checkwin, tap::Guard::All);
}
void HelloWorld::Level27_photo3CallBack(engine::Node*) {
    tap::wrongTap(Level27_photo3, 640, 170, Level27_checkwin, tap::Guard::All);
}

// The hops end 10 design units below the photo's place.
void HelloWorld::Level27_photo2CallBack(engine::Node*) {
    if (tap::blocked(tap::Guard::All, true) || Level27_checkwin) return;
    Level27_checkwin = 1;
    tap::glide(this, Level27_photo2,
               {a::jumpTo(1.5, level::design(400, 160), 50 * h1, 3),
                a::callback(this, &HelloWorld::Level27_photo2_2_spriteMoveFinished), a::delay(0.6)},
               &HelloWorld::Level27_photo2_spriteMoveFinished, {/*stopEffects=*/true, /*rightSound=*/false});
}

void HelloWorld::Level27_photo2_2_spriteMoveFinished(engine::Node*) { Anim_circle(400, 170, 0.5f); }

void HelloWorld::Level27_photo2_spriteMoveFinished(engine::Node*) { Level27_win(); }

void HelloWorld::Level27_win() {
    if (Level27_checkwin) randomCelebration(this);
}
