// Level 48: which one tells the time? Photo 3 is right: it glides to the middle and grows while
// the others fade, and the celebration starts with the glide.
#include "engine/actions.h"
#include "engine/audio.h"
#include "framework/level_skeleton.h"
#include "framework/sound.h"
#include "levels/page3/page3_globals.h"
#include "mechanics/celebration.h"
#include "mechanics/photo_table.h"
#include "mechanics/tap_choice.h"

namespace a = engine::actions;

void HelloWorld::Level48() {
    Level48_Check = 0;
    Level48_pSprite = level::begin(this, 48, "Level48_bg.png");
    const level::Fit fit = level::fitOf(Level48_pSprite);
    level::menu(this,
                layout::buttons(this, fit,
                                {{&Level48_photo1, "Level48_1.png", 180, 220, &HelloWorld::Level48_photo1CallBack},
                                 {&Level48_photo2, "Level48_2.png", 440, 110, &HelloWorld::Level48_photo2CallBack},
                                 {&Level48_photo3, "Level48_3.png", 580, 270, &HelloWorld::Level48_photo3CallBack}}));
    level::menu(this, {level::backButton(this, fit, 1.0, 750, 435)});
}

// Its shake is centred 40 design units right of where it stands, so the first shake leaves it
// there.
void HelloWorld::Level48_photo1CallBack(engine::Node*) {
    tap::wrongTap(Level48_photo1, 220, 220, Level48_Check, tap::Guard::All);
}
void HelloWorld::Level48_photo2CallBack(engine::Node*) {
    tap::wrongTap(Level48_photo2, 440, 110, Level48_Check, tap::Guard::All);
}

// The call-back is part of the spawn, so it runs with the first step of the glide.
void HelloWorld::Level48_photo3CallBack(engine::Node*) {
    if (tap::blocked(tap::Guard::All, true) || Level48_Check) return;
    engine::AudioEngine::instance().stopAllEffects();
    sound::play(sound::Right);
    Level48_Check = 1;
    Level48_photo1->runAction(a::fadeOut(3.0));
    Level48_photo2->runAction(a::fadeOut(3.0));
    Level48_photo3->runAction(
        a::spawn({a::moveTo(3.0, level::design(400, 150)), a::scaleTo(3.0, static_cast<float>(w1 * 0.6)),
                  a::callback(this, &HelloWorld::Level48_photo3_spriteMoveFinished)}));
}

void HelloWorld::Level48_photo3_spriteMoveFinished(engine::Node*) { randomCelebration(this); }
