// Level 32: four photos in a row; photos 2 and 4 are right and both must be found.
#include "engine/audio.h"
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"
#include "mechanics/celebration.h"
#include "mechanics/photo_table.h"
#include "mechanics/tap_choice.h"

void HelloWorld::Level32() {
    // Both flags must start at 0, or a replay could be won with a single photo or with none left
    // to find.
    Level32_checkwin1 = Level32_checkwin2 = 0;
    Level32_pSprite = level::begin(this, 32, "Level32_bg.png");
    const level::Fit fit = level::fitOf(Level32_pSprite);
    level::menu(this, layout::buttons(this, fit,
                                      {{&Level32_photo1, "Level32_1.png", 160, 60, &HelloWorld::Level32_photo1CallBack},
                                       {&Level32_photo2, "Level32_2.png", 320, 60, &HelloWorld::Level32_photo2CallBack},
                                       {&Level32_photo3, "Level32_3.png", 480, 60, &HelloWorld::Level32_photo3CallBack},
                                       {&Level32_photo4, "Level32_4.png", 640, 60,
                                        &HelloWorld::Level32_photo4CallBack}}));
    level::menu(this, {level::backButton(this, fit, 0.9, 745, 440)});
}

void HelloWorld::Level32_photo1CallBack(engine::Node*) {
    // The wrong photos go quiet only when both flags are set. With photo 2 found and photo 4 still
    // open the condition is 1 && 0, so a wrong tap still shakes.
    tap::wrongTap(Level32_photo1, 160, 60, Level32_checkwin1 && Level32_checkwin2, tap::Guard::All);
}
void HelloWorld::Level32_photo3CallBack(engine::Node*) {
    tap::wrongTap(Level32_photo3, 480, 60, Level32_checkwin1 && Level32_checkwin2, tap::Guard::All);
}
void HelloWorld::Level32_photo2CallBack(engine::Node*) {
    // Each right photo has a flag of its own, so the two can be found in either order and a
    // repeated tap cannot count for the other one. The mark is centred on the photo, at 320, 60.
    tap::markOnce(this, Level32_checkwin1, {{320, 60, 0.35f}}, &HelloWorld::Level32_win, tap::Guard::All);
}
void HelloWorld::Level32_photo4CallBack(engine::Node*) {
    tap::markOnce(this, Level32_checkwin2, {{640, 60, 0.35f}}, &HelloWorld::Level32_win, tap::Guard::All);
}

// The circle of the second right photo has just started; its sound is cut here.
void HelloWorld::Level32_win() {
    // Both right photos lead here; the first one found leaves the other flag at 0 and ends at this
    // line.
    if (!(Level32_checkwin1 && Level32_checkwin2)) return;
    // This has to precede the celebration, since it would also cut any effect already started
    // there.
    engine::AudioEngine::instance().stopAllEffects();
    randomCelebration(this);
}
