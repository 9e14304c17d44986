// Level 22: four ducklings to find and no wrong photo; with the fourth found, the mother duck
// swims 400 pixels to the left before the celebration.
#include "engine/actions.h"
#include "engine/audio.h"
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"
#include "mechanics/celebration.h"
#include "mechanics/photo_table.h"
#include "mechanics/tap_choice.h"

namespace a = engine::actions;

namespace {

// True only with four flags set; with three of four found it is still false.
bool allFound() { return Level22_checkwin1 && Level22_checkwin2 && Level22_checkwin3 && Level22_checkwin4; }

}  // namespace

void HelloWorld::Level22() {
    // The flags are globals and keep their values after a play. Without this reset allFound()
    // would still be true from the last win.
    Level22_checkwin1 = Level22_checkwin2 = Level22_checkwin3 = Level22_checkwin4 = 0;
    Level22_pSprite = level::begin(this, 22, "Level22_bg.png");
    const level::Fit fit = level::fitOf(Level22_pSprite);
    // The mother duck is a sprite without a callback, so she is no choice to tap.
    layout::sprites(this, fit, {{&Level22_photo5, "Level22_5.png", 390, 255}});
    // The callbacks repeat these positions for their circles, so a moved duckling needs both
    // places changed.
    level::menu(this, layout::buttons(this, fit,
                                      {{&Level22_photo1, "Level22_1.png", 120, 230, &HelloWorld::Level22_photo1CallBack},
                                       {&Level22_photo2, "Level22_2.png", 420, 160, &HelloWorld::Level22_photo2CallBack},
                                       {&Level22_photo3, "Level22_3.png", 600, 230, &HelloWorld::Level22_photo3CallBack},
                                       {&Level22_photo4, "Level22_4.png", 720, 180, &HelloWorld::Level22_photo4CallBack}}));
    level::menu(this, {level::backButton(this, fit, 0.9, 55, 440)});
}

void HelloWorld::Level22_photo1CallBack(engine::Node*) {
    tap::markOnce(this, Level22_checkwin1, {{120, 230, 0.5f}}, &HelloWorld::Level22_checkwin, tap::Guard::All);
}
void HelloWorld::Level22_photo2CallBack(engine::Node*) {
    // The circle's last value is half that of the other three ducklings.
    tap::markOnce(this, Level22_checkwin2, {{420, 160, 0.25f}}, &HelloWorld::Level22_checkwin, tap::Guard::All);
}
void HelloWorld::Level22_photo3CallBack(engine::Node*) {
    tap::markOnce(this, Level22_checkwin3, {{600, 230, 0.5f}}, &HelloWorld::Level22_checkwin, tap::Guard::All);
}
void HelloWorld::Level22_photo4CallBack(engine::Node*) {
    tap::markOnce(this, Level22_checkwin4, {{720, 180, 0.5f}}, &HelloWorld::Level22_checkwin, tap::Guard::All);
}

// The stop cuts the circle sound of the fourth find; the mother duck then swims off.
void HelloWorld::Level22_checkwin() {
    if (!allFound()) return;
    engine::AudioEngine::instance().stopAllEffects();
    // The target is reckoned from where the duck now stands: from x = 390 she would go to -10, at
    // the same height.
    const engine::Vec2 at = Level22_photo5->position();
    Level22_photo5->runAction(a::sequence({a::moveTo(3.0, {at.x - 400, at.y}),
                                           a::callback(this, &HelloWorld::Level22_photo2_spriteMoveFinished)}));
}

// Named after photo 2, but it runs as the last step of photo 5's sequence.
void HelloWorld::Level22_photo2_spriteMoveFinished(engine::Node*) { Level22_win(); }

void HelloWorld::Level22_win() {
    // Still true here, because only Level22() clears the flags.
    if (allFound()) randomCelebration(this);
}
