#pragma once
// Colour and fill: the child chooses a colour with a colour button (its chosen look stands in
// for it), then taps the areas of a picture; an area tapped while its own colour is chosen is
// filled with its coloured picture.

#include <vector>

#include "core/HelloWorld.h"
#include "core/globals.h"
#include "framework/level_skeleton.h"

namespace colour {

/// A colour button with its chosen look and colour flag, at its place (design point).
struct Swatch {
    engine::ImageButton** button;
    engine::ImageButton** chosen;
    Flag* flag;
    float x, y;
};

/// Makes colour `k` (index into the palette) the only chosen one: its button gives way to its
/// chosen look, every other chosen colour gets its button back; looks are parked at `park`.
/// The caller applies the menu-track guard and stops the attention blink first.
void choose(const std::vector<Swatch>& palette, int k, engine::Vec2 park = level::kPark);

/// The index of the chosen colour, or -1.
int chosenIndex(const std::vector<Swatch>& palette);

/// How the coloured picture is shown.
enum class Spin {
    None,
    TwoTurns,  // 180°, 360°, 180°, 360°, 0.5 s each (level 10)
    OneTurn,   // 180°, 360°, 1 s each (level 24)
};

/// An area: the colour it takes (index into the palette), its completion flag, its coloured
/// picture, and the level's particulars.
struct Area {
    int needs;
    Flag* done;
    const char* picture;
    float x, y;
    Spin spin = Spin::None;
    engine::ImageButton** hide = nullptr;  // parked on filling, where no screen shows it
    bool sound = true;                     // the right sound
    bool stopEffectsFirst = false;         // level 33
    bool flagAtSpinEnd = false;            // level 10: the spin's call-back sets the flag
};

using NodeMethod = void (HelloWorld::*)(engine::Node*);
using WinCheck = void (HelloWorld::*)();

/// A tap on an area: fills it when its colour is chosen, no menu track plays and it is not yet
/// filled. A spinning picture ends in `spinEnd`; otherwise `win` runs at once. Returns whether
/// the area was filled.
bool fill(HelloWorld* layer, const std::vector<Swatch>& palette, const Area& area, const level::Fit& fit, WinCheck win,
          NodeMethod spinEnd = nullptr);

/// True when every area's flag is set.
bool allFilled(const std::vector<Area>& areas);

}  // namespace colour
