// Level 8: two rows of three photos, one right photo in each; samples at the left show what to
// look for. A row's wrong photos stop reacting once its right photo is found.
#include "engine/audio.h"
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"
#include "mechanics/celebration.h"
#include "mechanics/photo_table.h"
#include "mechanics/tap_choice.h"

void HelloWorld::Level8() {
    // One flag for each row. Both are cleared, as a value left from an earlier visit would count
    // that row as found.
    Level8_checkwin1 = Level8_checkwin2 = 0;
    Level8_pSprite = level::begin(this, 8, "Level8_bg.png");
    const level::Fit fit = level::fitOf(Level8_pSprite);
    // The samples use the pictures of photos 2 and 4, the right ones. No global is given for them,
    // since no later step in the level refers to them.
    layout::sprites(this, fit, {{nullptr, "Level8_2.png", 120, 255}, {nullptr, "Level8_4.png", 115, 90}});
    level::menu(this, layout::buttons(this, fit,
                                      {{&Level8_photo1, "Level8_1.png", 325, 255, &HelloWorld::Level8_photo1CallBack},
                                       {&Level8_photo2, "Level8_2.png", 500, 255, &HelloWorld::Level8_photo2CallBack},
                                       {&Level8_photo3, "Level8_3.png", 680, 255, &HelloWorld::Level8_photo3CallBack},
                                       {&Level8_photo4, "Level8_4.png", 320, 90, &HelloWorld::Level8_photo4CallBack},
                                       {&Level8_photo5, "Level8_5.png", 500, 90, &HelloWorld::Level8_photo5CallBack},
                                       {&Level8_photo6, "Level8_6.png", 685, 90, &HelloWorld::Level8_photo6CallBack}}));
    level::menu(this, {level::backButton(this, fit, 1.0, 50, 435)});
}

// Photos 1 and 3 look at the flag of the upper row, so finding photo 4 in the lower row has no
// effect on them.
void HelloWorld::Level8_photo1CallBack(engine::Node*) {
    tap::wrongTap(Level8_photo1, 325, 255, Level8_checkwin1, tap::Guard::All);
}
void HelloWorld::Level8_photo3CallBack(engine::Node*) {
    tap::wrongTap(Level8_photo3, 680, 255, Level8_checkwin1, tap::Guard::All);
}
// Photos 5 and 6 depend on the second flag in the same way and stay active until photo 4 is found.
void HelloWorld::Level8_photo5CallBack(engine::Node*) {
    tap::wrongTap(Level8_photo5, 500, 90, Level8_checkwin2, tap::Guard::All);
}
void HelloWorld::Level8_photo6CallBack(engine::Node*) {
    tap::wrongTap(Level8_photo6, 685, 90, Level8_checkwin2, tap::Guard::All);
}
// The circle is drawn at (500, 255), the place of this photo's button in Level8(), and both have
// to be kept equal.
void HelloWorld::Level8_photo2CallBack(engine::Node*) {
    tap::markOnce(this, Level8_checkwin1, {{500, 255, 0.5f}}, &HelloWorld::Level8_win, tap::Guard::All);
}
void HelloWorld::Level8_photo4CallBack(engine::Node*) {
    tap::markOnce(this, Level8_checkwin2, {{320, 90, 0.5f}}, &HelloWorld::Level8_win, tap::Guard::All);
}

void HelloWorld::Level8_win() {
    // Given to both right photos, so it has to return when just one row is done: with the first
    // flag at 1 and the second at 0 it stops here.
    if (!(Level8_checkwin1 && Level8_checkwin2)) return;
    // Comes before the celebration, so that effects still playing are silenced without cutting off
    // any that the celebration starts.
    engine::AudioEngine::instance().stopAllEffects();
    randomCelebration(this);
}
