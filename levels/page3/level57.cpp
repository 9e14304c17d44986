// Level 57: find the two things we wear on our feet among four, built like level 54. The wrong
// photos have no solved guard: they shake on every tap, also once both answers are found.
#include "engine/audio.h"
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"
#include "mechanics/celebration.h"
#include "mechanics/photo_table.h"
#include "mechanics/tap_choice.h"

void HelloWorld::Level57() {
    Level57_checkwin1 = Level57_checkwin2 = 0;
    Level57_pSprite = level::begin(this, 57, "Level57_bg.png");
    const level::Fit fit = level::fitOf(Level57_pSprite);
    using H = HelloWorld;
    level::menu(this, layout::buttons(this, fit,
                                      {{&Level57_photo1, "Level57_1.png", 120, 180, &H::Level57_photo1CallBack},
                                       {&Level57_photo2, "Level57_2.png", 300, 240, &H::Level57_photo2CallBack},
                                       {&Level57_photo3, "Level57_3.png", 500, 180, &H::Level57_photo3CallBack},
                                       {&Level57_photo4, "Level57_4.png", 680, 240, &H::Level57_photo4CallBack}}));
    level::menu(this, {level::backButton(this, fit, 0.9, 750, 440)});
}

void HelloWorld::Level57_photo2CallBack(engine::Node*) {
    tap::wrongTap(Level57_photo2, 300, 240, /*solved=*/0, tap::Guard::All);
}
void HelloWorld::Level57_photo3CallBack(engine::Node*) {
    tap::wrongTap(Level57_photo3, 500, 180, /*solved=*/0, tap::Guard::All);
}
void HelloWorld::Level57_photo1CallBack(engine::Node*) {
    tap::markOnce(this, Level57_checkwin1, {{120, 180, 0.5f}}, &HelloWorld::Level57_win, tap::Guard::All);
}
void HelloWorld::Level57_photo4CallBack(engine::Node*) {
    tap::markOnce(this, Level57_checkwin2, {{680, 240, 0.5f}}, &HelloWorld::Level57_win, tap::Guard::All);
}

void HelloWorld::Level57_win() {
    if (!(Level57_checkwin1 && Level57_checkwin2)) return;
    engine::AudioEngine::instance().stopAllEffects();
    randomCelebration(this);
}
