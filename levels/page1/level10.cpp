// Level 10: a grid of twelve pictures in four columns with two blanks; each blank takes the
// colour of its column's pictures and spins into place. The two colour buttons blink until the
// first is chosen.
#include "engine/audio.h"
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"
#include "mechanics/attention_blink.h"
#include "mechanics/celebration.h"
#include "mechanics/colour_fill.h"
#include "mechanics/menu_track.h"
#include "mechanics/photo_table.h"

// The position in this list is the colour's number: chooseColour(0) means the first swatch, and a
// blank's needs value counts the same way. The entries hold the addresses of the button pointers,
// not the pointers' values, so the table can be built at start-up, before Level10 has created any
// button. The coordinates repeat those of the two colour buttons in Level10 and have to change
// with them.
const std::vector<colour::Swatch> Level10_palette = {
    {&Level10_photo1, &Level10_photo1_1, &Level10_Color1, 750, 240},
    {&Level10_photo2, &Level10_photo2_1, &Level10_Color2, 750, 160},
};

namespace {

// The attention blink: how its stop blink lasts, and the hotspot image.
const blink::Member kBlink{10, "10", 0.5, "Blink_1.png"};
// Built during static initialisation. It has to stay below kBlink, because objects in one source
// file are initialised in the order they are defined.
const blink::Registration registered{kBlink};

// Holds what both blanks share, so that the table below lists only their differences. The button
// pointer is again passed by address because the button does not exist yet when the table is
// built. With flagAtSpinEnd set, the done flag is left to the spin-end callbacks, Level10_win_3
// and Level10_win_2, so the level is not solved while a picture is still turning.
colour::Area blank(int needs, Flag* done, const char* picture, float x, float y, engine::ImageButton** button) {
    colour::Area area{needs, done, picture, x, y};
    area.spin = colour::Spin::TwoTurns;
    area.hide = button;
    area.flagAtSpinEnd = true;
    return area;
}

}  // namespace

// The tap callbacks pick their blank by index: photo8 uses entry 0 and photo13 entry 1, so the
// order must not change. Each picture is the one its column already shows: "Level10_4.png" for the
// column at x 280, "Level10_6.png" for the one at x 600. Each position matches that of the blank's
// button.
const std::vector<colour::Area> Level10_areas = {
    blank(1, &Level10_checkwin1, "Level10_4.png", 280, 70, &Level10_photo8),
    blank(0, &Level10_checkwin2, "Level10_6.png", 600, 170, &Level10_photo13),
};

namespace {

// Reached from a colour button and from the blink hotspot over it alike. A tap during the menu
// track returns before the blink is stopped, so the buttons go on asking for attention until a
// choice really counts.
void chooseColour(int k) {
    if (menuTrackPlaying()) return;
    blink::stop({Level10_photo1, Level10_photo2}, Level10_Menu, kBlink.stopSeconds);
    colour::choose(Level10_palette, k);
}

// The fit is worked out again from the background sprite because the one in Level10 is local to
// that method. Level10_pSprite must therefore belong to the level on show.
void fillBlank(HelloWorld* layer, const colour::Area& area, colour::NodeMethod spinEnd) {
    colour::fill(layer, Level10_palette, area, level::fitOf(Level10_pSprite), &HelloWorld::Level10_win, spinEnd);
}

}  // namespace

void HelloWorld::Level10() {
    // These flags are globals and outlive a visit; without the reset a second visit would start
    // with the blanks already counted as filled.
    Level10_Color1 = Level10_Color2 = Level10_checkwin1 = Level10_checkwin2 = 0;
    Level10_pSprite = level::begin(this, 10, "Level10_bg.png");
    const level::Fit fit = level::fitOf(Level10_pSprite);
    using H = HelloWorld;
    const auto items = layout::buttons(this, fit,
                                       {{&Level10_photo1, "Level10_1.png", 750, 240, &H::Level10_photo1CallBack},
                                        {&Level10_photo2, "Level10_2.png", 750, 160, &H::Level10_photo2CallBack},
                                        {&Level10_photo1_1, "Level10_1_1.png", 0, 0, nullptr},
                                        {&Level10_photo2_1, "Level10_2_1.png", 0, 0, nullptr},
                                        {&Level10_photo3, "Level10_3.png", 120, 270, &H::Level10_photo3CallBack},
                                        {&Level10_photo4, "Level10_3.png", 120, 170, &H::Level10_photo4CallBack},
                                        {&Level10_photo5, "Level10_3.png", 120, 70, &H::Level10_photo5CallBack},
                                        {&Level10_photo6, "Level10_4.png", 280, 270, &H::Level10_photo6CallBack},
                                        {&Level10_photo7, "Level10_4.png", 280, 170, &H::Level10_photo7CallBack},
                                        {&Level10_photo8, "Level10_7.png", 280, 70, &H::Level10_photo8CallBack},
                                        {&Level10_photo9, "Level10_5.png", 440, 270, &H::Level10_photo9CallBack},
                                        {&Level10_photo10, "Level10_5.png", 440, 170, &H::Level10_photo10CallBack},
                                        {&Level10_photo11, "Level10_5.png", 440, 70, &H::Level10_photo11CallBack},
                                        {&Level10_photo12, "Level10_6.png", 600, 270, &H::Level10_photo12CallBack},
                                        {&Level10_photo13, "Level10_7.png", 600, 170, &H::Level10_photo13CallBack},
                                        {&Level10_photo14, "Level10_6.png", 600, 70, &H::Level10_photo14CallBack}});
    // The two "_1" buttons were laid out at 0, 0 with no callback, so they are moved out of the
    // way before the level is seen.
    level::park(Level10_photo1_1);
    level::park(Level10_photo2_1);
    Level10_Menu = level::menu(this, items);
    // Needs the menu made in the line above, and chooseColour later passes the same menu and
    // buttons to blink::stop.
    blink::start({Level10_photo1, Level10_photo2}, Level10_Menu);
    level::menu(this, {level::backButton(this, fit, 1.0, 50, 435)});
    // The hotspots repeat the positions and callbacks of the two colour buttons, so a tap on
    // either has the same effect. Move a button and its hotspot has to move too.
    Level10_Menu2 = blink::hotspots(this, fit, kBlink.hotspotImage,
                                    {{&Level10_blink1, 750, 240, &H::Level10_photo1CallBack},
                                     {&Level10_blink2, 750, 160, &H::Level10_photo2CallBack}});
}

void HelloWorld::Level10_photo1CallBack(engine::Node*) { chooseColour(0); }
void HelloWorld::Level10_photo2CallBack(engine::Node*) { chooseColour(1); }
// The suffixes of the spin-end methods do not follow the flags: this blank ends in Level10_win_3,
// which sets Level10_checkwin1, while photo13 ends in Level10_win_2, which sets Level10_checkwin2.
void HelloWorld::Level10_photo8CallBack(engine::Node*) {
    fillBlank(this, Level10_areas[0], &HelloWorld::Level10_win_3);
}
void HelloWorld::Level10_photo13CallBack(engine::Node*) {
    fillBlank(this, Level10_areas[1], &HelloWorld::Level10_win_2);
}

// The grid's other pictures take no colour.
void HelloWorld::Level10_photo3CallBack(engine::Node*) {}
void HelloWorld::Level10_photo4CallBack(engine::Node*) {}
void HelloWorld::Level10_photo5CallBack(engine::Node*) {}
void HelloWorld::Level10_photo6CallBack(engine::Node*) {}
void HelloWorld::Level10_photo7CallBack(engine::Node*) {}
void HelloWorld::Level10_photo9CallBack(engine::Node*) {}
void HelloWorld::Level10_photo10CallBack(engine::Node*) {}
void HelloWorld::Level10_photo11CallBack(engine::Node*) {}
void HelloWorld::Level10_photo12CallBack(engine::Node*) {}
void HelloWorld::Level10_photo14CallBack(engine::Node*) {}

// The flag goes up before the check, so whichever blank lands last finds both flags set and starts
// the celebration.
void HelloWorld::Level10_win_3(engine::Node*) {
    Level10_checkwin1 = 1;
    Level10_win();
}

void HelloWorld::Level10_win_2(engine::Node*) {
    Level10_checkwin2 = 1;
    Level10_win();
}

// Also handed to colour::fill by fillBlank, so it must be harmless to call early: it returns until
// both blanks are filled. Effects are stopped first so that none runs on into the celebration.
void HelloWorld::Level10_win() {
    if (!colour::allFilled(Level10_areas)) return;
    engine::AudioEngine::instance().stopAllEffects();
    randomCelebration(this);
}
