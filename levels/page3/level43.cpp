// Level 43: paint each flower like its pot. Four colour buttons blink as one column until the
// first colour is chosen; each of the four flowers takes one colour.
#include "engine/audio.h"
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"
#include "mechanics/attention_blink.h"
#include "mechanics/celebration.h"
#include "mechanics/colour_fill.h"
#include "mechanics/menu_track.h"
#include "mechanics/photo_table.h"

// The position in this list is the colour's index: photo 1 is 0 and photo 4 is 3. The entries hold
// addresses because the buttons are created later. The coordinates appear again in the button list
// and the hotspots of Level43 and must be changed in all three places.
const std::vector<colour::Swatch> Level43_palette = {
    {&Level43_photo1, &Level43_photo1_1, &Level43_CheckColor1, 720, 300},
    {&Level43_photo2, &Level43_photo2_1, &Level43_CheckColor2, 720, 220},
    {&Level43_photo3, &Level43_photo3_1, &Level43_CheckColor3, 720, 140},
    {&Level43_photo4, &Level43_photo4_1, &Level43_CheckColor4, 720, 60},
};

// Areas of photos 5 … 8: colour (palette index), flag, coloured picture at the area's place. The
// flags are numbered after the colour, not the photo.
const std::vector<colour::Area> Level43_areas = {
    {1, &Level43_checkwin2, "Level43_5_2.png", 210, 100},
    {0, &Level43_checkwin1, "Level43_5_3.png", 350, 100},
    {3, &Level43_checkwin4, "Level43_6_2.png", 507, 105},
    {2, &Level43_checkwin3, "Level43_6_3.png", 598, 105},
};

namespace {

// The attention blink: how its stop blink lasts, and the hotspot image.
const blink::Member kBlink{43, "43", 0.2, "Blink_1.png"};
const blink::Registration registered{kBlink};

void chooseColour(int k) {
    // Returning before the next two calls means that a tap during the menu track neither ends the
    // blink nor changes the colour.
    if (menuTrackPlaying()) return;
    // Runs on every accepted choice and not just the first, so it is also called when the blink
    // has already ended.
    blink::stop({Level43_Menu_1}, Level43_Menu_1, kBlink.stopSeconds);
    colour::choose(Level43_palette, k);
}

// Photos 5 to 8 map to areas 0 to 3. For photo 7 the index is 7 - 5 = 2, which gives the entry
// with colour 3, the swatch of photo 4, and the flag Level43_checkwin4. The index is not checked,
// so other photo numbers must not be passed.
void fillFlower(HelloWorld* layer, int photo) {
    colour::fill(layer, Level43_palette, Level43_areas[photo - 5], level::fitOf(Level43_pSprite),
                 &HelloWorld::Level43_win);
}

}  // namespace

void HelloWorld::Level43() {
    // The flags are globals and survive the last play. Left set, a colour would count as chosen
    // and flowers as painted before the first tap.
    for (const colour::Swatch& s : Level43_palette) *s.flag = 0;
    for (const colour::Area& area : Level43_areas) *area.done = 0;
    Level43_pSprite = level::begin(this, 43, "Level43_bg.png");
    const level::Fit fit = level::fitOf(Level43_pSprite);
    using H = HelloWorld;

    // The chosen looks call their colour button's callback.
    Level43_Menu_1 =
        level::menu(this, layout::buttons(this, fit,
                                          {{&Level43_photo1, "Level43_1.png", 720, 300, &H::Level43_photo1CallBack},
                                           {&Level43_photo2, "Level43_2.png", 720, 220, &H::Level43_photo2CallBack},
                                           {&Level43_photo3, "Level43_3.png", 720, 140, &H::Level43_photo3CallBack},
                                           {&Level43_photo4, "Level43_4.png", 720, 60, &H::Level43_photo4CallBack},
                                           {&Level43_photo1_1, "Level43_1_1.png", 0, 0, &H::Level43_photo1CallBack},
                                           {&Level43_photo2_1, "Level43_2_1.png", 0, 0, &H::Level43_photo2CallBack},
                                           {&Level43_photo3_1, "Level43_3_1.png", 0, 0, &H::Level43_photo3CallBack},
                                           {&Level43_photo4_1, "Level43_4_1.png", 0, 0, &H::Level43_photo4CallBack}}));
    // Must come after the menu is built, because this list copies the pointers as they are now.
    // The looks were laid out at 0, 0 only as a placeholder position, and parking takes them off
    // the screen.
    for (engine::ImageButton* look : {Level43_photo1_1, Level43_photo2_1, Level43_photo3_1, Level43_photo4_1})
        level::park(look);
    // Only the colour menu is passed, so the flowers and the back button, which sit in menus of
    // their own, are left out of the blink.
    blink::start({Level43_Menu_1}, Level43_Menu_1);

    level::menu(this, layout::buttons(this, fit,
                                      {{&Level43_photo5, "Level43_5_1.png", 210, 100, &H::Level43_photo5CallBack},
                                       {&Level43_photo6, "Level43_5_1.png", 350, 100, &H::Level43_photo6CallBack},
                                       {&Level43_photo7, "Level43_6_1.png", 507, 105, &H::Level43_photo7CallBack},
                                       {&Level43_photo8, "Level43_6_1.png", 598, 105, &H::Level43_photo8CallBack}}));
    level::menu(this, {level::backButton(this, fit, 1.0, 50, 435)});
    // The hotspots lie at the places of the colour buttons and call the same callbacks, so a tap
    // on either ends up in chooseColour.
    blink::hotspots(this, fit, kBlink.hotspotImage,
                    {{&Level43_blink1, 720, 300, &H::Level43_photo1CallBack},
                     {&Level43_blink2, 720, 220, &H::Level43_photo2CallBack},
                     {&Level43_blink3, 720, 140, &H::Level43_photo3CallBack},
                     {&Level43_blink4, 720, 60, &H::Level43_photo4CallBack}});
}

// Shared by the button, its chosen look and its hotspot. The index is the photo number minus one.
void HelloWorld::Level43_photo1CallBack(engine::Node*) { chooseColour(0); }
void HelloWorld::Level43_photo2CallBack(engine::Node*) { chooseColour(1); }
void HelloWorld::Level43_photo3CallBack(engine::Node*) { chooseColour(2); }
void HelloWorld::Level43_photo4CallBack(engine::Node*) { chooseColour(3); }
void HelloWorld::Level43_photo5CallBack(engine::Node*) { fillFlower(this, 5); }
void HelloWorld::Level43_photo6CallBack(engine::Node*) { fillFlower(this, 6); }
void HelloWorld::Level43_photo7CallBack(engine::Node*) { fillFlower(this, 7); }
void HelloWorld::Level43_photo8CallBack(engine::Node*) { fillFlower(this, 8); }

// Handed to colour::fill for each flower, so it can be reached while others are still unpainted;
// with three of four filled it returns here.
void HelloWorld::Level43_win() {
    if (!colour::allFilled(Level43_areas)) return;
    // Comes before the celebration, since the other way round it would also cut off any effect the
    // celebration had started.
    engine::AudioEngine::instance().stopAllEffects();
    randomCelebration(this);
}
