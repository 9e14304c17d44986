// Level 23: one right photo and one wrong; the right photo fades out and in three times, then
// its circle shows and the level is won.
#include "engine/actions.h"
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"
#include "mechanics/celebration.h"
#include "mechanics/photo_table.h"
#include "mechanics/tap_choice.h"

namespace a = engine::actions;

void HelloWorld::Level23() {
    Level23_Checkwin = 0;
    Level23_pSprite = level::begin(this, 23, "Level23_bg.png");
    const level::Fit fit = level::fitOf(Level23_pSprite);
    level::menu(this, layout::buttons(this, fit,
                                      {{&Level23_photo1, "Level23_1.png", 160, 120, &HelloWorld::Level23_photo1CallBack},
                                       {&Level23_photo2, "Level23_2.png", 640, 270, &HelloWorld::Level23_photo2CallBack}}));
    level::menu(this, {level::backButton(this, fit, 0.9, 50, 440)});
}

void HelloWorld::Level23_photo1CallBack(engine::Node*) {
    if (tap::blocked(tap::Guard::All, true) || Level23_Checkwin) return;
    Level23_Checkwin = 1;
    std::vector<engine::ActionPtr> flashes;
    for (int i = 0; i < 3; ++i) {
        flashes.push_back(a::fadeOut(0.5));
        flashes.push_back(a::fadeIn(0.5));
    }
    // The glide starts by stopping all effects and playing the right sound.
    tap::glide(this, Level23_photo1, std::move(flashes), &HelloWorld::Level23_photo1_spriteMoveFinished);
}

void HelloWorld::Level23_photo2CallBack(engine::Node*) {
    tap::wrongTap(Level23_photo2, 640, 270, Level23_Checkwin, tap::Guard::All);
}

void HelloWorld::Level23_photo1_spriteMoveFinished(engine::Node*) {
    Anim_circle(160, 120, 0.5f);
    Level23_win();
}

void HelloWorld::Level23_win() {
    if (Level23_Checkwin) randomCelebration(this);
}
