// Level 33: the crossing light. One colour button blinks until it is tapped; with its colour
// chosen the go lamp is painted, and the stop lamp shakes.
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"
#include "mechanics/attention_blink.h"
#include "mechanics/celebration.h"
#include "mechanics/colour_fill.h"
#include "mechanics/menu_track.h"
#include "mechanics/photo_table.h"
#include "mechanics/tap_choice.h"

const std::vector<colour::Swatch> Level33_palette = {
    {&Level33_photo3, &Level33_photo3_1, &Level33_Check, 680, 180},
};

namespace {

colour::Area goLamp() {
    colour::Area area{0, &Level33_checkwin, "Level33_3.png", 720, 120};
    area.stopEffectsFirst = true;
    return area;
}

}  // namespace

const std::vector<colour::Area> Level33_areas = {goLamp()};

namespace {

// The attention blink: how its stop blink lasts, and the hotspot image.
const blink::Member kBlink{33, "33", 0.2, "Blink_1.png"};
const blink::Registration registered{kBlink};

}  // namespace

void HelloWorld::Level33() {
    Level33_Check = Level33_checkwin = 0;
    Level33_pSprite = level::begin(this, 33, "Level33_bg.png");
    const level::Fit fit = level::fitOf(Level33_pSprite);
    using H = HelloWorld;
    level::menu(this, layout::buttons(this, fit,
                                      {{&Level33_photo1, "Level33_1.png", 720, 240, &H::Level33_photo1CallBack},
                                       {&Level33_photo2, "Level33_1.png", 720, 120, &H::Level33_photo2CallBack},
                                       {&Level33_photo3, "Level33_2.png", 680, 180, &H::Level33_photo3CallBack},
                                       {&Level33_photo3_1, "Level33_2_1.png", 0, 0, &H::Level33_photo3CallBack}}));
    level::park(Level33_photo3_1);
    blink::start({Level33_photo3}, Level33_photo3);
    level::menu(this, {level::backButton(this, fit, 0.9, 750, 440)});
    blink::hotspots(this, fit, kBlink.hotspotImage, {{&Level33_blink1, 680, 180, &H::Level33_photo3CallBack}});
}

void HelloWorld::Level33_photo3CallBack(engine::Node*) {
    if (Level33_checkwin || menuTrackPlaying()) return;
    blink::stop({Level33_photo3}, Level33_photo3, kBlink.stopSeconds);
    colour::choose(Level33_palette, 0);
}

void HelloWorld::Level33_photo2CallBack(engine::Node*) {
    colour::fill(this, Level33_palette, Level33_areas[0], level::fitOf(Level33_pSprite), &HelloWorld::Level33_win);
}

// The stop lamp: wrong only once the paint is in hand; before that it does nothing at all.
void HelloWorld::Level33_photo1CallBack(engine::Node*) {
    if (!Level33_Check) return;
    tap::wrongTap(Level33_photo1, 720, 240, Level33_checkwin, tap::Guard::All);
}

// The fill has already stopped the effects before its right sound.
void HelloWorld::Level33_win() {
    if (Level33_checkwin) randomCelebration(this);
}
