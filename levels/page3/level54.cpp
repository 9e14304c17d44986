// Level 54: find the two things that make music among four. The wrong photos have no solved
// guard: they shake on every tap, also once both answers are found.
#include "engine/audio.h"
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"
#include "mechanics/celebration.h"
#include "mechanics/photo_table.h"
#include "mechanics/tap_choice.h"

void HelloWorld::Level54() {
    // Cleared before the buttons exist, so a replay does not begin with an answer already found.
    Level54_checkwin1 = Level54_checkwin2 = 0;
    Level54_pSprite = level::begin(this, 54, "Level54_bg.png");
    const level::Fit fit = level::fitOf(Level54_pSprite);
    using H = HelloWorld;
    level::menu(this, layout::buttons(this, fit,
                                      {{&Level54_photo1, "Level54_1.png", 200, 280, &H::Level54_photo1CallBack},
                                       {&Level54_photo2, "Level54_2.png", 600, 280, &H::Level54_photo2CallBack},
                                       {&Level54_photo3, "Level54_3.png", 200, 100, &H::Level54_photo3CallBack},
                                       {&Level54_photo4, "Level54_4.png", 600, 100, &H::Level54_photo4CallBack}}));
    level::menu(this, {level::backButton(this, fit, 0.9, 750, 440)});
}

void HelloWorld::Level54_photo2CallBack(engine::Node*) {
    // Repeats the place given in Level54; the two have to be changed together.
    tap::wrongTap(Level54_photo2, 600, 280, /*solved=*/0, tap::Guard::All);
}
void HelloWorld::Level54_photo3CallBack(engine::Node*) {
    tap::wrongTap(Level54_photo3, 200, 100, /*solved=*/0, tap::Guard::All);
}
void HelloWorld::Level54_photo1CallBack(engine::Node*) {
    tap::markOnce(this, Level54_checkwin1, {{200, 280, 0.5f}}, &HelloWorld::Level54_win, tap::Guard::All);
}
// The flags are numbered by answer, not by photo as in level 47: photo 4 is the second answer and
// so uses flag 2.
void HelloWorld::Level54_photo4CallBack(engine::Node*) {
    tap::markOnce(this, Level54_checkwin2, {{600, 100, 0.5f}}, &HelloWorld::Level54_win, tap::Guard::All);
}

void HelloWorld::Level54_win() {
    // Both right photos pass this method along, so it can be called with just one answer found; it
    // then returns and leaves playing effects alone.
    if (!(Level54_checkwin1 && Level54_checkwin2)) return;
    // Placed before the celebration so that it does not silence what that starts.
    engine::AudioEngine::instance().stopAllEffects();
    randomCelebration(this);
}
