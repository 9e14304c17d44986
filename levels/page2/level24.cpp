// Level 24: colour the picture: yellow fills the sun, which spins once; green fills the tree.
// The two paints blink until the first is chosen. The white picture under a filled area is
// parked off every screen.
#include "engine/audio.h"
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"
#include "mechanics/attention_blink.h"
#include "mechanics/celebration.h"
#include "mechanics/colour_fill.h"
#include "mechanics/menu_track.h"
#include "mechanics/photo_table.h"

// The row order is the paint number used by choosePaint and by the areas: row 0 is photo 1, row 1
// is photo 2.
const std::vector<colour::Swatch> Level24_palette = {
    {&Level24_photo1, &Level24_photo1_1, &Level24_color1, 630, 60},
    {&Level24_photo2, &Level24_photo2_1, &Level24_color2, 710, 60},
};

namespace {

// The attention blink: how its stop blink lasts, and the hotspot image.
const blink::Member kBlink{24, "24", 0.5, "Blink_1.png"};
// Nothing below reads this object; it is there for what its constructor does at start-up. It must
// follow kBlink, from which it is built.
const blink::Registration registered{kBlink};

// Takes the address of the white picture's pointer, because the areas are built at start-up, when
// the button does not exist yet.
colour::Area area(int needs, Flag* done, const char* picture, float x, float y, colour::Spin spin,
                  engine::ImageButton** hidden) {
    colour::Area a{needs, done, picture, x, y};
    a.spin = spin;
    a.hide = hidden;
    return a;
}

}  // namespace

// Areas of photos 5 and 6: the sun takes paint 1, the tree paint 2.
const std::vector<colour::Area> Level24_areas = {
    area(0, &Level24_checkwin1, "Level24_6.png", 600, 240, colour::Spin::OneTurn, &Level24_photo3),
    area(1, &Level24_checkwin2, "Level24_7.png", 280, 180, colour::Spin::None, &Level24_photo4),
};

namespace {

void choosePaint(int k) {
    // A tap during the menu track changes nothing: the blinking goes on and no paint is chosen.
    if (menuTrackPlaying()) return;
    // Runs on every accepted choice, not just the first.
    blink::stop({Level24_photo1, Level24_photo2}, Level24_Menu_1, kBlink.stopSeconds);
    colour::choose(Level24_palette, k);
}

}  // namespace

void HelloWorld::Level24() {
    Level24_color1 = Level24_color2 = Level24_checkwin1 = Level24_checkwin2 = 0;
    Level24_pSprite = level::begin(this, 24, "Level24_bg.png");
    const level::Fit fit = level::fitOf(Level24_pSprite);
    using H = HelloWorld;
    // The _1 buttons get 0, 0 as a mere placeholder, since they are parked straight after.
    const auto paints = layout::buttons(this, fit,
                                        {{&Level24_photo1, "Level24_1.png", 630, 60, &H::Level24_photo1CallBack},
                                         {&Level24_photo2, "Level24_2.png", 710, 60, &H::Level24_photo2CallBack},
                                         {&Level24_photo3, "Level24_3.png", 600, 240, &H::Level24_photo3CallBack},
                                         {&Level24_photo4, "Level24_4.png", 280, 180, &H::Level24_photo4CallBack},
                                         {&Level24_photo1_1, "Level24_1_1.png", 0, 0, &H::Level24_photo1CallBack},
                                         {&Level24_photo2_1, "Level24_2_1.png", 0, 0, &H::Level24_photo2CallBack}});
    // Has to follow layout::buttons, which sets the pointer.
    level::park(Level24_photo1_1);
    level::park(Level24_photo2_1);
    Level24_Menu_1 = level::menu(this, paints);
    blink::start({Level24_photo1, Level24_photo2}, Level24_Menu_1);
    // Both areas use the same image, and their positions differ from those of the coloured
    // pictures: the sun's is tapped at 630, 270 but its picture lies at 600, 240.
    level::menu(this, layout::buttons(this, fit,
                                      {{&Level24_photo5, "Level24_5.png", 630, 270, &H::Level24_photo5CallBack},
                                       {&Level24_photo6, "Level24_5.png", 300, 120, &H::Level24_photo6CallBack}}));
    level::menu(this, {level::backButton(this, fit, 1.0, 50, 435)});
    // Same positions and callbacks as the paints, so a tap on a hotspot also chooses the paint.
    blink::hotspots(this, fit, kBlink.hotspotImage,
                    {{&Level24_blink1, 630, 60, &H::Level24_photo1CallBack},
                     {&Level24_blink2, 710, 60, &H::Level24_photo2CallBack}});
}

void HelloWorld::Level24_photo1CallBack(engine::Node*) { choosePaint(0); }
void HelloWorld::Level24_photo2CallBack(engine::Node*) { choosePaint(1); }
void HelloWorld::Level24_photo5CallBack(engine::Node*) {
    // The last argument is passed for the sun alone, the area with a spin; the tree has none to
    // wait for.
    colour::fill(this, Level24_palette, Level24_areas[0], level::fitOf(Level24_pSprite), &HelloWorld::Level24_win,
                 &HelloWorld::Leve24_photo1_spriteMoveFinished);
}
void HelloWorld::Level24_photo6CallBack(engine::Node*) {
    colour::fill(this, Level24_palette, Level24_areas[1], level::fitOf(Level24_pSprite), &HelloWorld::Level24_win);
}

// The white pictures take no colour themselves; the areas over them do.
void HelloWorld::Level24_photo3CallBack(engine::Node*) {}
void HelloWorld::Level24_photo4CallBack(engine::Node*) {}

// Tests for the win again after the sun's turn, so the sun may be the last area filled.
void HelloWorld::Leve24_photo1_spriteMoveFinished(engine::Node*) { Level24_win(); }

void HelloWorld::Level24_win() {
    // Either area may come first; with one of the two filled this returns.
    if (!colour::allFilled(Level24_areas)) return;
    // Silences effects still playing so that they do not run into the celebration.
    engine::AudioEngine::instance().stopAllEffects();
    randomCelebration(this);
}
