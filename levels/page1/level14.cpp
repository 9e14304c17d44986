// Level 14: big and small in two steps, built like level 11: the big ball brings in a pair of
// stars on a board strip, and the small star solves the level. The small star keeps answering
// after it is found (another circle, another win check, which the running celebration ignores).
#include "engine/audio.h"
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"
#include "mechanics/celebration.h"
#include "mechanics/photo_table.h"
#include "mechanics/tap_choice.h"

void HelloWorld::Level14() {
    Level14_checkwin1 = Level14_checkwin2 = 0;
    Level14_pSprite = level::begin(this, 14, "Level14_bg.png");
    const level::Fit fit = level::fitOf(Level14_pSprite);
    level::menu(this,
                layout::buttons(this, fit,
                                {{&Level14_photo1, "Level14_1.png", 240, 290, &HelloWorld::Level14_photo1CallBack},
                                 {&Level14_photo2, "Level14_2.png", 560, 290, &HelloWorld::Level14_photo2CallBack}}));
    level::menu(this, {level::backButton(this, fit, 1.0, 750, 435)});
}

void HelloWorld::Level14_photo1CallBack(engine::Node*) {
    tap::wrongTap(Level14_photo1, 240, 290, Level14_checkwin1, tap::Guard::All);
}

void HelloWorld::Level14_photo2CallBack(engine::Node*) {
    if (tap::blocked(tap::Guard::All, true) || Level14_checkwin1) return;
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    audio.stopAllEffects();
    Level14_checkwin1 = 1;
    Anim_circle(560, 290, 0.5f);
    audio.stopAllEffects();  // the second prompt comes at once, without the circle's sound
    Level14_bg_2 = tap::secondPart(this, level::fitOf(Level14_pSprite), "Level14_bg_2.png",
                                   {{&Level14_photo3, "Level14_3.png", 240, 100, &HelloWorld::Level14_photo3CallBack},
                                    {&Level14_photo4, "Level14_4.png", 560, 100, &HelloWorld::Level14_photo4CallBack}},
                                   "Level14_Sound_2.mp3");
}

void HelloWorld::Level14_photo3CallBack(engine::Node*) {
    if (Level14_checkwin1) tap::wrongTap(Level14_photo3, 240, 100, Level14_checkwin2, tap::Guard::All);
}

void HelloWorld::Level14_photo4CallBack(engine::Node*) {
    if (tap::blocked(tap::Guard::All, true) || !Level14_checkwin1) return;
    tap::markAndCheck(this, Level14_checkwin2, {{560, 90, 0.5f}}, &HelloWorld::Level14_win, /*stopEffects=*/true);
}

void HelloWorld::Level14_win() {
    if (!(Level14_checkwin1 && Level14_checkwin2)) return;
    randomCelebration(this);
}
