// Level 16: two right photos among four, in two rows of two; both must be found. Only the right
// photos wait while the menu track plays; the wrong ones stop shaking once both are found.
#include "engine/audio.h"
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"
#include "mechanics/celebration.h"
#include "mechanics/photo_table.h"
#include "mechanics/tap_choice.h"

void HelloWorld::Level16() {
    // The flags outlive the level, so they are cleared before any photo can be tapped; otherwise
    // one find, or none, could pass for two.
    Level16_checkwin1 = Level16_checkwin2 = 0;
    Level16_pSprite = level::begin(this, 16, "Level16_bg.png");
    const level::Fit fit = level::fitOf(Level16_pSprite);
    level::menu(this,
                layout::buttons(this, fit,
                                {{&Level16_photo1, "Level16_1.png", 220, 260, &HelloWorld::Level16_photo1CallBack},
                                 {&Level16_photo2, "Level16_2.png", 580, 260, &HelloWorld::Level16_photo2CallBack},
                                 {&Level16_photo3, "Level16_3.png", 220, 100, &HelloWorld::Level16_photo3CallBack},
                                 {&Level16_photo4, "Level16_4.png", 580, 100, &HelloWorld::Level16_photo4CallBack}}));
    level::menu(this, {level::backButton(this, fit, 0.9, 750, 440)});
}

void HelloWorld::Level16_photo1CallBack(engine::Node*) {
    // Both flags are tested together, so finding one right photo leaves this one still answering
    // as wrong. The position repeats the layout's 220, 260 and has to follow it.
    tap::wrongTap(Level16_photo1, 220, 260, Level16_checkwin1 && Level16_checkwin2, tap::Guard::RightOnly);
}
void HelloWorld::Level16_photo4CallBack(engine::Node*) {
    tap::wrongTap(Level16_photo4, 580, 100, Level16_checkwin1 && Level16_checkwin2, tap::Guard::RightOnly);
}
void HelloWorld::Level16_photo2CallBack(engine::Node*) {
    // Flags and photos are numbered differently: photo2 sets Level16_checkwin1 and photo3 sets
    // Level16_checkwin2. The circle goes at the photo's layout position.
    tap::markOnce(this, Level16_checkwin1, {{580, 260, 0.5f}}, &HelloWorld::Level16_win, tap::Guard::RightOnly);
}
void HelloWorld::Level16_photo3CallBack(engine::Node*) {
    tap::markOnce(this, Level16_checkwin2, {{220, 100, 0.5f}}, &HelloWorld::Level16_win, tap::Guard::RightOnly);
}

// Runs as the check after either find. With only one flag set it returns and leaves the effects
// playing; with both it silences them, then celebrates.
void HelloWorld::Level16_win() {
    if (!(Level16_checkwin1 && Level16_checkwin2)) return;
    engine::AudioEngine::instance().stopAllEffects();
    randomCelebration(this);
}
