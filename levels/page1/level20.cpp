// Level 20, the last of the first page: two right photos among four, close together; both must
// be found. Only the right photos wait while the menu track plays; the wrong ones stop shaking
// once both are found.
#include "engine/audio.h"
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"
#include "mechanics/celebration.h"
#include "mechanics/photo_table.h"
#include "mechanics/tap_choice.h"

void HelloWorld::Level20() {
    Level20_checkwin1 = Level20_checkwin2 = 0;
    Level20_pSprite = level::begin(this, 20, "Level20_bg.png");
    const level::Fit fit = level::fitOf(Level20_pSprite);
    level::menu(this,
                layout::buttons(this, fit,
                                {{&Level20_photo1, "Level20_1.png", 280, 240, &HelloWorld::Level20_photo1CallBack},
                                 {&Level20_photo2, "Level20_2.png", 430, 240, &HelloWorld::Level20_photo2CallBack},
                                 {&Level20_photo3, "Level20_3.png", 360, 180, &HelloWorld::Level20_photo3CallBack},
                                 {&Level20_photo4, "Level20_4.png", 520, 185, &HelloWorld::Level20_photo4CallBack}}));
    level::menu(this, {level::backButton(this, fit, 0.9, 745, 440)});
}

void HelloWorld::Level20_photo1CallBack(engine::Node*) {
    tap::wrongTap(Level20_photo1, 280, 240, Level20_checkwin1 && Level20_checkwin2, tap::Guard::RightOnly);
}
void HelloWorld::Level20_photo3CallBack(engine::Node*) {
    tap::wrongTap(Level20_photo3, 360, 180, Level20_checkwin1 && Level20_checkwin2, tap::Guard::RightOnly);
}
void HelloWorld::Level20_photo2CallBack(engine::Node*) {
    tap::markOnce(this, Level20_checkwin1, {{430, 240, 0.25f}}, &HelloWorld::Level20_win, tap::Guard::RightOnly);
}
void HelloWorld::Level20_photo4CallBack(engine::Node*) {
    tap::markOnce(this, Level20_checkwin2, {{520, 185, 0.25f}}, &HelloWorld::Level20_win, tap::Guard::RightOnly);
}

void HelloWorld::Level20_win() {
    if (!(Level20_checkwin1 && Level20_checkwin2)) return;
    engine::AudioEngine::instance().stopAllEffects();
    randomCelebration(this);
}
