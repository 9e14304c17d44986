// Level 11: which animal says moo? The cow brings in a second row on a pond strip, which slides
// in from the right; its duck must be found too. The second row can be tapped while it slides.
#include "engine/audio.h"
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"
#include "mechanics/celebration.h"
#include "mechanics/photo_table.h"
#include "mechanics/tap_choice.h"

void HelloWorld::Level11() {
    Level11_checkwin1 = Level11_checkwin2 = 0;
    Level11_pSprite = level::begin(this, 11, "Level11_bg.png");
    const level::Fit fit = level::fitOf(Level11_pSprite);
    level::menu(this,
                layout::buttons(this, fit,
                                {{&Level11_photo1, "Level11_1.png", 200, 290, &HelloWorld::Level11_photo1CallBack},
                                 {&Level11_photo2, "Level11_2.png", 400, 290, &HelloWorld::Level11_photo2CallBack},
                                 {&Level11_photo3, "Level11_3.png", 620, 290, &HelloWorld::Level11_photo3CallBack}}));
    level::menu(this, {level::backButton(this, fit, 1.0, 750, 435)});
}

void HelloWorld::Level11_photo1CallBack(engine::Node*) {
    tap::wrongTap(Level11_photo1, 200, 290, Level11_checkwin1, tap::Guard::All);
}
void HelloWorld::Level11_photo2CallBack(engine::Node*) {
    tap::wrongTap(Level11_photo2, 400, 290, Level11_checkwin1, tap::Guard::All);
}

void HelloWorld::Level11_photo3CallBack(engine::Node*) {
    if (tap::blocked(tap::Guard::All, true) || Level11_checkwin1) return;
    engine::AudioEngine::instance().stopAllEffects();
    Level11_checkwin1 = 1;
    Anim_circle(620, 290, 0.5f);
    Level11_bg_2 = tap::secondPart(this, level::fitOf(Level11_pSprite), "Level11_bg_2.png",
                                   {{&Level11_photo4, "Level11_4.png", 200, 90, &HelloWorld::Level11_photo4CallBack},
                                    {&Level11_photo5, "Level11_5.png", 400, 90, &HelloWorld::Level11_photo5CallBack},
                                    {&Level11_photo6, "Level11_6.png", 600, 90, &HelloWorld::Level11_photo6CallBack}},
                                   "Level11_Sound_2.mp3");
}

// The second row answers only once the first is solved and until its own answer is found.
void HelloWorld::Level11_photo4CallBack(engine::Node*) {
    if (Level11_checkwin1) tap::wrongTap(Level11_photo4, 200, 90, Level11_checkwin2, tap::Guard::All);
}
void HelloWorld::Level11_photo6CallBack(engine::Node*) {
    if (Level11_checkwin1) tap::wrongTap(Level11_photo6, 600, 90, Level11_checkwin2, tap::Guard::All);
}
void HelloWorld::Level11_photo5CallBack(engine::Node*) {
    if (!Level11_checkwin1) return;
    tap::markOnce(this, Level11_checkwin2, {{400, 90, 0.5f}}, &HelloWorld::Level11_win, tap::Guard::All,
                  /*stopEffects=*/true);
}

void HelloWorld::Level11_win() {
    if (!(Level11_checkwin1 && Level11_checkwin2)) return;
    randomCelebration(this);
}
