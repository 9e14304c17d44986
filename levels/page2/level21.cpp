// Level 21: one right photo among three. The wrong photos have no solved flag: they shake on
// every tap, also after the level is solved.
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"
#include "mechanics/celebration.h"
#include "mechanics/photo_table.h"
#include "mechanics/tap_choice.h"

void HelloWorld::Level21() {
    Level21_checkwin = 0;
    Level21_pSprite = level::begin(this, 21, "Level21_bg.png");
    const level::Fit fit = level::fitOf(Level21_pSprite);
    level::menu(this, layout::buttons(this, fit,
                                      {{&Level21_photo1, "Level21_1.png", 400, 260, &HelloWorld::Level21_photo1CallBack},
                                       {&Level21_photo2, "Level21_2.png", 150, 160, &HelloWorld::Level21_photo2CallBack},
                                       {&Level21_photo3, "Level21_3.png", 650, 160, &HelloWorld::Level21_photo3CallBack}}));
    level::menu(this, {level::backButton(this, fit, 1.0, 750, 435)});
}

void HelloWorld::Level21_photo1CallBack(engine::Node*) {
    tap::markOnce(this, Level21_checkwin, {{400, 260, 0.8f}}, &HelloWorld::Level21_win, tap::Guard::All,
                  /*stopEffects=*/true);
}
void HelloWorld::Level21_photo2CallBack(engine::Node*) {
    tap::wrongTap(Level21_photo2, 150, 160, /*solved=*/0, tap::Guard::All);
}
void HelloWorld::Level21_photo3CallBack(engine::Node*) {
    tap::wrongTap(Level21_photo3, 650, 160, /*solved=*/0, tap::Guard::All);
}

// Only the right photo calls this, once, so there is nothing to test.
void HelloWorld::Level21_win() { randomCelebration(this); }
