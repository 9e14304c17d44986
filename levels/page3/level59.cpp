// Level 59: the hungry rabbit: the carrot and the ice cream blink together until the first tap,
// right or wrong; the carrot is the answer. Its circle is a small one, like the photos.
#include "engine/audio.h"
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"
#include "mechanics/attention_blink.h"
#include "mechanics/celebration.h"
#include "mechanics/photo_table.h"
#include "mechanics/tap_choice.h"

namespace {

// The attention blink: how its stop blink lasts, and the hotspot image.
const blink::Member kBlink{59, "59", 0.2, "Blink_1.png"};
const blink::Registration registered{kBlink};

void stopBlinking() { blink::stop({Level59_Menu}, Level59_Menu, kBlink.stopSeconds); }

}  // namespace

void HelloWorld::Level59() {
    Level59_checkwin = 0;
    Level59_pSprite = level::begin(this, 59, "Level59_bg.png");
    const level::Fit fit = level::fitOf(Level59_pSprite);
    using H = HelloWorld;
    Level59_Menu = level::menu(this, layout::buttons(this, fit,
                                                     {{&Level59_photo1, "Level59_1.png", 540, 330, &H::Level59_photo1CallBack},
                                                      {&Level59_photo2, "Level59_2.png", 660, 330, &H::Level59_photo2CallBack}}));
    blink::start({Level59_Menu}, Level59_Menu);
    level::menu(this, {level::backButton(this, fit, 0.9, 750, 440)});
    blink::hotspots(this, fit, kBlink.hotspotImage,
                    {{&Level59_blink1, 540, 330, &H::Level59_photo1CallBack},
                     {&Level59_blink2, 660, 330, &H::Level59_photo2CallBack}});
}

void HelloWorld::Level59_photo1CallBack(engine::Node*) {
    if (tap::blocked(tap::Guard::All, true) || Level59_checkwin) return;
    engine::AudioEngine::instance().stopAllEffects();
    stopBlinking();
    Level59_checkwin = 1;
    Anim_circle(540, 330, 0.15f);
    Level59_win();
}

void HelloWorld::Level59_photo2CallBack(engine::Node*) {
    if (tap::blocked(tap::Guard::All, false) || Level59_checkwin) return;
    tap::shake(Level59_photo2, 660, 330);
    stopBlinking();
}

void HelloWorld::Level59_win() {
    if (Level59_checkwin) randomCelebration(this);
}
