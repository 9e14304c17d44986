// Level 31: paint each ball like the box it sits in. Two colour buttons blink until the first
// colour is chosen; each ball takes the colour of its box.
#include "engine/audio.h"
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"
#include "mechanics/attention_blink.h"
#include "mechanics/celebration.h"
#include "mechanics/colour_fill.h"
#include "mechanics/menu_track.h"
#include "mechanics/photo_table.h"

// The table stores addresses of the globals, not their values, so it can be built at program
// start, before Level31 has created any photo. The position in this list is the colour index used
// below: 0 for photo 3, 1 for photo 4.
const std::vector<colour::Swatch> Level31_palette = {
    {&Level31_photo3, &Level31_photo3_1, &Level31_Check1, 404, 270},
    {&Level31_photo4, &Level31_photo4_1, &Level31_Check2, 404, 180},
};

namespace {

// Takes the area by value and returns the changed copy, so the sound can be switched off inside
// the list below while the other fields stay as given.
colour::Area silent(colour::Area area) {
    area.sound = false;
    return area;
}

}  // namespace

// The left ball takes colour 2 and fills without a sound; the right ball takes colour 1.
const std::vector<colour::Area> Level31_areas = {
    silent({1, &Level31_checkwin2, "Level31_3.png", 300, 60}),
    {0, &Level31_checkwin1, "Level31_2.png", 500, 60},
};

namespace {

// The attention blink: how its stop blink lasts, and the hotspot image.
const blink::Member kBlink{31, "31", 0.5, "Blink_1.png"};
const blink::Registration registered{kBlink};

// k is an index into Level31_palette. While the menu track plays, a tap changes nothing: the blink
// goes on and no colour is chosen.
void chooseColour(int k) {
    if (menuTrackPlaying()) return;
    // The photos are the same as in blink::start. This runs on later choices too, when the blink
    // has already been stopped.
    blink::stop({Level31_photo3, Level31_photo4}, Level31_photo3, kBlink.stopSeconds);
    colour::choose(Level31_palette, k);
}

// area is an index into Level31_areas, not a colour. Area 0 is the left ball and asks for swatch
// 1, so photo 4 must be tapped before photo 1; area 1 is the right ball and asks for swatch 0,
// photo 3.
void fillBall(HelloWorld* layer, int area) {
    colour::fill(layer, Level31_palette, Level31_areas[area], level::fitOf(Level31_pSprite), &HelloWorld::Level31_win);
}

}  // namespace

void HelloWorld::Level31() {
    // The flags are globals and keep their values between visits, so a replay would otherwise
    // begin with colours chosen and balls already painted.
    Level31_Check1 = Level31_Check2 = Level31_checkwin1 = Level31_checkwin2 = 0;
    Level31_pSprite = level::begin(this, 31, "Level31_bg.png");
    const level::Fit fit = level::fitOf(Level31_pSprite);
    using H = HelloWorld;
    level::menu(this, layout::buttons(this, fit,
                                      {{&Level31_photo1, "Level31_1.png", 300, 60, &H::Level31_photo1CallBack},
                                       {&Level31_photo2, "Level31_1.png", 500, 60, &H::Level31_photo2CallBack},
                                       {&Level31_photo3, "Level31_4.png", 404, 270, &H::Level31_photo3CallBack},
                                       {&Level31_photo4, "Level31_5.png", 404, 180, &H::Level31_photo4CallBack},
                                       {&Level31_photo3_1, "Level31_4_1.png", 0, 0, &H::Level31_photo3CallBack},
                                       {&Level31_photo4_1, "Level31_5_1.png", 0, 0, &H::Level31_photo4CallBack}}));
    // The _1 pictures have only 0, 0 as a place in the table; parking them needs the pointers that
    // layout::buttons has just filled in.
    level::park(Level31_photo3_1);
    level::park(Level31_photo4_1);
    blink::start({Level31_photo3, Level31_photo4}, Level31_photo3);
    level::menu(this, {level::backButton(this, fit, 1.0, 750, 435)});
    // The hotspots lie exactly on the two colour buttons and share their callbacks, so a tap on
    // either chooses the same colour.
    blink::hotspots(this, fit, kBlink.hotspotImage,
                    {{&Level31_blink1, 404, 270, &H::Level31_photo3CallBack},
                     {&Level31_blink2, 404, 180, &H::Level31_photo4CallBack}});
}

void HelloWorld::Level31_photo3CallBack(engine::Node*) { chooseColour(0); }
void HelloWorld::Level31_photo4CallBack(engine::Node*) { chooseColour(1); }
void HelloWorld::Level31_photo1CallBack(engine::Node*) { fillBall(this, 0); }
void HelloWorld::Level31_photo2CallBack(engine::Node*) { fillBall(this, 1); }

void HelloWorld::Level31_win() {
    // Both fills name this function as their handler; with only one ball painted it returns here.
    if (!colour::allFilled(Level31_areas)) return;
    engine::AudioEngine::instance().stopAllEffects();
    randomCelebration(this);
}
