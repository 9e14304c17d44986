// Level 4: three colour buttons blink until the first is chosen; ten areas each take one colour.
// This level parks at (4000, 4000).
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"
#include "mechanics/attention_blink.h"
#include "mechanics/celebration.h"
#include "mechanics/colour_fill.h"
#include "mechanics/menu_track.h"
#include "mechanics/photo_table.h"

// The order is fixed by use: chooseColour gets an index into this list, and the first value of
// each entry in Level4_areas is an index into it as well. Swapping two rows changes the right
// colour of the areas.
const std::vector<colour::Swatch> Level4_palette = {
    {&Level4_photo1, &Level4_photo1_1, &Level4_color1, 680, 310},
    {&Level4_photo2, &Level4_photo2_1, &Level4_color2, 680, 210},
    {&Level4_photo3, &Level4_photo3_1, &Level4_color3, 680, 110},
};

// Areas of photos 4 … 13: colour (palette index), flag, coloured picture at the area's place.
const std::vector<colour::Area> Level4_areas = {
    {2, &Level4_checkwin1, "Level4_4_2.png", 437, 335}, {0, &Level4_checkwin2, "Level4_5_2.png", 435, 255},
    {1, &Level4_checkwin3, "Level4_6_2.png", 350, 180}, {1, &Level4_checkwin4, "Level4_6_2.png", 520, 180},
    {0, &Level4_checkwin5, "Level4_7_2.png", 300, 180}, {0, &Level4_checkwin6, "Level4_7_2.png", 570, 180},
    {1, &Level4_checkwin7, "Level4_8_2.png", 435, 180}, {1, &Level4_checkwin8, "Level4_9_2.png", 435, 110},
    {2, &Level4_checkwin9, "Level4_10_2.png", 390, 60}, {2, &Level4_checkwin10, "Level4_10_2.png", 480, 60},
};

namespace {

// The attention blink: how its stop blink lasts, and the hotspot image.
const blink::Member kBlink{4, "4", 0.5, "Blink_1.png"};
// Registers the same kBlink that chooseColour and Level4() read for the stop time and the hotspot
// image, so it has to follow that definition.
const blink::Registration registered{kBlink};

// Used both when the highlighted looks are first put away and when a colour is chosen, so both
// steps agree on one parking place.
constexpr engine::Vec2 kPark4{4000, 4000};

void chooseColour(int k) {
    // This check comes first so that a tap during the menu track leaves both the blinking and the
    // chosen colour as they were.
    if (menuTrackPlaying()) return;
    // Called for each accepted choice, not just the first, so it also runs when the blinking has
    // already been ended.
    blink::stop({Level4_Menu_1}, Level4_Menu_1, kBlink.stopSeconds);
    colour::choose(Level4_palette, k, kPark4);
}

// Areas begin at photo 4, so the list index is the photo number less 4. Photo 8 gives index 4, the
// area at (300, 180) with palette colour 0. The index isn't checked: photo must be from 4 to 13.
// The fit is worked out again from Level4_pSprite, which Level4() must have set before.
void fillArea(HelloWorld* layer, int photo) {
    colour::fill(layer, Level4_palette, Level4_areas[photo - 4], level::fitOf(Level4_pSprite), &HelloWorld::Level4_win);
}

}  // namespace

void HelloWorld::Level4() {
    Level4_color1 = Level4_color2 = Level4_color3 = 0;
    // The areas are const, but each holds a pointer to a flag that may be written. Going through
    // the list clears all ten flags and would include an area added later.
    for (const colour::Area& area : Level4_areas) *area.done = 0;
    Level4_pSprite = level::begin(this, 4, "Level4_bg.png");
    const level::Fit fit = level::fitOf(Level4_pSprite);

    // The last three buttons are the highlighted looks of the swatches. They have no callback, and
    // their place (0, 0) is a mere starting value.
    auto swatches = layout::buttons(this, fit,
                                    {{&Level4_photo1, "Level4_1.png", 680, 310, &HelloWorld::Level4_photo1CallBack},
                                     {&Level4_photo2, "Level4_2.png", 680, 210, &HelloWorld::Level4_photo2CallBack},
                                     {&Level4_photo3, "Level4_3.png", 680, 110, &HelloWorld::Level4_photo3CallBack},
                                     {&Level4_photo1_1, "Level4_1_1.png", 0, 0, nullptr},
                                     {&Level4_photo2_1, "Level4_2_1.png", 0, 0, nullptr},
                                     {&Level4_photo3_1, "Level4_3_1.png", 0, 0, nullptr}});
    // Moves the looks away at once, as they would otherwise sit at the origin. It relies on
    // layout::buttons having filled the three pointers.
    for (engine::ImageButton* look : {Level4_photo1_1, Level4_photo2_1, Level4_photo3_1}) level::park(look, kPark4);
    Level4_Menu_1 = level::menu(this, swatches);
    // Needs Level4_Menu_1 to be assigned already, because the menu pointer is passed by its
    // present value.
    blink::start({Level4_Menu_1}, Level4_Menu_1);

    // These places are repeated in Level4_areas for the coloured pictures. Photo 4 is at (437,
    // 335) in both, so a changed place has to be changed twice or the colour lands beside its
    // outline.
    const auto areas =
        layout::buttons(this, fit,
                        {{&Level4_photo4, "Level4_4_1.png", 437, 335, &HelloWorld::Level4_photo4CallBack},
                         {&Level4_photo5, "Level4_5_1.png", 435, 255, &HelloWorld::Level4_photo5CallBack},
                         {&Level4_photo6, "Level4_6_1.png", 350, 180, &HelloWorld::Level4_photo6CallBack},
                         {&Level4_photo7, "Level4_6_1.png", 520, 180, &HelloWorld::Level4_photo7CallBack},
                         {&Level4_photo8, "Level4_7_1.png", 300, 180, &HelloWorld::Level4_photo8CallBack},
                         {&Level4_photo9, "Level4_7_1.png", 570, 180, &HelloWorld::Level4_photo9CallBack},
                         {&Level4_photo10, "Level4_8_1.png", 435, 180, &HelloWorld::Level4_photo10CallBack},
                         {&Level4_photo11, "Level4_9_1.png", 435, 110, &HelloWorld::Level4_photo11CallBack},
                         {&Level4_photo12, "Level4_10_1.png", 390, 60, &HelloWorld::Level4_photo12CallBack},
                         {&Level4_photo13, "Level4_10_1.png", 480, 60, &HelloWorld::Level4_photo13CallBack}});
    // The areas and the back button get a menu apart from the swatches, so they are left out of
    // the blinking, which is given Level4_Menu_1.
    Level4_Menu_2 = level::menu(this, layout::join({level::backButton(this, fit, 0.9, 53, 440)}, areas));

    // Each hotspot has the place and callback of its swatch, so tapping either one chooses the
    // same colour.
    Level4_Menu_3 = blink::hotspots(this, fit, kBlink.hotspotImage,
                                    {{&Level4_blink1, 680, 310, &HelloWorld::Level4_photo1CallBack},
                                     {&Level4_blink2, 680, 210, &HelloWorld::Level4_photo2CallBack},
                                     {&Level4_blink3, 680, 110, &HelloWorld::Level4_photo3CallBack}});
}

// Swatch callbacks pass a palette index from 0, one less than the photo number.
void HelloWorld::Level4_photo1CallBack(engine::Node*) { chooseColour(0); }
void HelloWorld::Level4_photo2CallBack(engine::Node*) { chooseColour(1); }
void HelloWorld::Level4_photo3CallBack(engine::Node*) { chooseColour(2); }
// Area callbacks pass the photo number unchanged; fillArea turns it into an index.
void HelloWorld::Level4_photo4CallBack(engine::Node*) { fillArea(this, 4); }
void HelloWorld::Level4_photo5CallBack(engine::Node*) { fillArea(this, 5); }
void HelloWorld::Level4_photo6CallBack(engine::Node*) { fillArea(this, 6); }
void HelloWorld::Level4_photo7CallBack(engine::Node*) { fillArea(this, 7); }
void HelloWorld::Level4_photo8CallBack(engine::Node*) { fillArea(this, 8); }
void HelloWorld::Level4_photo9CallBack(engine::Node*) { fillArea(this, 9); }
void HelloWorld::Level4_photo10CallBack(engine::Node*) { fillArea(this, 10); }
void HelloWorld::Level4_photo11CallBack(engine::Node*) { fillArea(this, 11); }
void HelloWorld::Level4_photo12CallBack(engine::Node*) { fillArea(this, 12); }
void HelloWorld::Level4_photo13CallBack(engine::Node*) { fillArea(this, 13); }

// The right sound of the last area is left to play under the celebration.
void HelloWorld::Level4_win() {
    // Handed to colour::fill for each area, so it tests the whole list and does nothing while an
    // area is still open.
    if (colour::allFilled(Level4_areas)) randomCelebration(this);
}
