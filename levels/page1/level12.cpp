// Level 12: party time, two rows of two: the cake above (it speaks when found), the balloons
// below; finding the balloons lets the balloons behind them float away. No photo here waits for
// the menu track.
#include "engine/actions.h"
#include "engine/audio.h"
#include "framework/level_skeleton.h"
#include "framework/sound.h"
#include "levels/page1/page1_globals.h"
#include "mechanics/celebration.h"
#include "mechanics/photo_table.h"
#include "mechanics/tap_choice.h"

namespace a = engine::actions;

void HelloWorld::Level12() {
    Level12_checkwin1 = Level12_checkwin2 = 0;
    Level12_pSprite = level::begin(this, 12, "Level12_bg.png");
    const level::Fit fit = level::fitOf(Level12_pSprite);
    // The balloons that will float away share their position with photo4's button and are laid out
    // before it.
    layout::sprites(this, fit, {{&Level12_photo5, "Level12_5.png", 560, 150}});
    level::menu(this,
                layout::buttons(this, fit,
                                {{&Level12_photo1, "Level12_1.png", 200, 285, &HelloWorld::Level12_photo1CallBack},
                                 {&Level12_photo2, "Level12_2.png", 600, 285, &HelloWorld::Level12_photo2CallBack},
                                 {&Level12_photo3, "Level12_3.png", 240, 140, &HelloWorld::Level12_photo3CallBack},
                                 {&Level12_photo4, "Level12_4.png", 560, 150, &HelloWorld::Level12_photo4CallBack}}));
    level::menu(this, {level::backButton(this, fit, 0.9, 747, 440)});
}

void HelloWorld::Level12_photo2CallBack(engine::Node*) {
    // Each wrong photo is tied to the flag of its own row, so the two rows are solved
    // independently: this one follows the cake's flag, photo3 the balloons' flag.
    tap::wrongTap(Level12_photo2, 600, 285, Level12_checkwin1, tap::Guard::None);
}
void HelloWorld::Level12_photo3CallBack(engine::Node*) {
    tap::wrongTap(Level12_photo3, 240, 140, Level12_checkwin2, tap::Guard::None);
}

void HelloWorld::Level12_photo1CallBack(engine::Node*) {
    if (Level12_checkwin1) return;
    // Raised before anything else happens, so a second tap cannot repeat the speech or the circle.
    Level12_checkwin1 = 1;
    sound::play("Level12_Sound_1.mp3");
    Anim_circle(200, 285, 0.5f);
    Level12_win();
}

void HelloWorld::Level12_photo4CallBack(engine::Node*) {
    if (Level12_checkwin2) return;
    Level12_checkwin2 = 1;
    const engine::Vec2 at = Level12_photo5->position();
    // The target is taken from the sprite's present position, so x stays as it is and y grows by
    // 1000 over three seconds. The flag above keeps a further tap from starting a second climb.
    Level12_photo5->runAction(a::moveTo(3.0, {at.x, at.y + 1000}));
    Anim_circle(580, 100, 0.5f);
    // The check does not wait for the balloons; if the cake was found earlier, the celebration
    // starts while they are still rising.
    Level12_win();
}

// Both finds call this, in either order, and only the second one gets past the test.
void HelloWorld::Level12_win() {
    if (!(Level12_checkwin1 && Level12_checkwin2)) return;
    engine::AudioEngine::instance().stopAllEffects();
    randomCelebration(this);
}
