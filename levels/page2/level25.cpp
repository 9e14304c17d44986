// Level 25: three small shapes in a row blink together until the first tap; the heart is the
// same shape as the big one. The wrong shapes have no menu-track check.
#include "engine/audio.h"
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"
#include "mechanics/attention_blink.h"
#include "mechanics/celebration.h"
#include "mechanics/photo_table.h"
#include "mechanics/tap_choice.h"

namespace {

// The attention blink: how its stop blink lasts, and the hotspot image.
const blink::Member kBlink{25, "25", 0.5, "Blink_1.png"};
const blink::Registration registered{kBlink};

void stopBlinking() { blink::stop({Level25_Menu}, Level25_Menu, kBlink.stopSeconds); }

// A wrong shape answers on every tap until the heart is found, and stops the blinking too.
void wrongShape(engine::Node* photo, float x, float y) {
    if (Level25_checkwin) return;
    tap::shake(photo, x, y);
    stopBlinking();
}

}  // namespace

void HelloWorld::Level25() {
    Level25_checkwin = 0;
    Level25_pSprite = level::begin(this, 25, "Level25_bg.png");
    const level::Fit fit = level::fitOf(Level25_pSprite);
    using H = HelloWorld;
    Level25_Menu = level::menu(this, layout::buttons(this, fit,
                                                     {{&Level25_photo1, "Level25_1.png", 540, 380, &H::Level25_photo1CallBack},
                                                      {&Level25_photo2, "Level25_2.png", 620, 380, &H::Level25_photo2CallBack},
                                                      {&Level25_photo3, "Level25_3.png", 700, 380, &H::Level25_photo3CallBack}}));
    blink::start({Level25_Menu}, Level25_Menu);
    level::menu(this, {level::backButton(this, fit, 1.0, 50, 435)});
    blink::hotspots(this, fit, kBlink.hotspotImage,
                    {{&Level25_blink1, 540, 380, &H::Level25_photo1CallBack},
                     {&Level25_blink2, 620, 380, &H::Level25_photo2CallBack},
                     {&Level25_blink3, 700, 380, &H::Level25_photo3CallBack}});
}

void HelloWorld::Level25_photo1CallBack(engine::Node*) { wrongShape(Level25_photo1, 540, 380); }
void HelloWorld::Level25_photo2CallBack(engine::Node*) { wrongShape(Level25_photo2, 620, 380); }

void HelloWorld::Level25_photo3CallBack(engine::Node*) {
    if (tap::blocked(tap::Guard::All, true) || Level25_checkwin) return;
    Level25_checkwin = 1;
    engine::AudioEngine::instance().stopAllEffects();
    Anim_circle(700, 380, 0.15f);
    stopBlinking();
    Level25_win();
}

void HelloWorld::Level25_win() {
    if (Level25_checkwin) randomCelebration(this);
}
