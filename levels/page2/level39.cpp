// Level 39: two photos; photo 2 is right. On the right tap both photos leave the screen and a new
// picture hops from the right photo's place to the middle.
#include "engine/actions.h"
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"
#include "mechanics/celebration.h"
#include "mechanics/photo_table.h"
#include "mechanics/tap_choice.h"

namespace a = engine::actions;

void HelloWorld::Level39() {
    Level39_checkwin = 0;
    Level39_pSprite = level::begin(this, 39, "Level39_bg.png");
    const level::Fit fit = level::fitOf(Level39_pSprite);
    level::menu(this, layout::buttons(this, fit,
                                      {{&Level39_photo1, "Level39_1.png", 120, 140, &HelloWorld::Level39_photo1CallBack},
                                       {&Level39_photo2, "Level39_2.png", 680, 140,
                                        &HelloWorld::Level39_photo2CallBack}}));
    level::menu(this, {level::backButton(this, fit, 1.0, 750, 435)});
}

void HelloWorld::Level39_photo1CallBack(engine::Node*) {
    tap::wrongTap(Level39_photo1, 120, 140, Level39_checkwin, tap::Guard::All);
}

// Both photos are parked off every screen, however wide. The hop is 50 pixels high everywhere.
void HelloWorld::Level39_photo2CallBack(engine::Node*) {
    if (tap::blocked(tap::Guard::All, true) || Level39_checkwin) return;
    Level39_checkwin = 1;
    engine::Sprite* picture = level::sprite(this, "Level39_3.png", level::fitOf(Level39_pSprite), 680, 140);
    level::park(Level39_photo1);
    level::park(Level39_photo2);
    tap::glide(this, picture, {a::jumpTo(2.0, level::design(400, 180), 50, 3)},
               &HelloWorld::Level39_photo2_spriteMoveFinished);
}

void HelloWorld::Level39_photo2_spriteMoveFinished(engine::Node*) { Level39_win(); }

void HelloWorld::Level39_win() {
    if (Level39_checkwin) randomCelebration(this);
}
