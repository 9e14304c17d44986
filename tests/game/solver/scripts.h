#pragma once
// The solver's script builders, shared by the per-page solution files: each page file adds the
// solutions of its levels to the table.

#include <functional>
#include <map>
#include <vector>

#include "engine/menu.h"
#include "mechanics/colour_fill.h"
#include "solver.h"

namespace solver {

/// A level's solution; false when the level on show does not have the nodes it needs.
using Script = std::function<bool(Player&)>;
using Buttons = std::vector<engine::ImageButton**>;
using Scripts = std::map<int, Script>;

/// Whether the level the running script plays is still on show: between two steps the game may
/// move on (a celebration already running ends in the pass flow), and then its globals dangle.
bool stillOnShow();
/// Taps the button at its tap point, while its level is on show.
void tapButton(Player& p, engine::ImageButton* const* button);

/// Taps the answers in order, `pause` seconds apart.
Script tapAll(Buttons answers, double pause = 0.2);
/// Each pair of the level's line table: first photo, then its partner; the line grows before the next.
Script matchAll(int level, Buttons photos);
/// Every colour in turn, then the areas that take it; `areas` holds the area buttons in the order
/// of the level's area table; `settle` is waited at the end.
Script colourAll(const std::vector<colour::Swatch>* palette, const std::vector<colour::Area>* table, Buttons areas,
                 double settle);
/// Every right piece of the level's drag table from where it lies to the middle of its drop zone.
Script dragAll(int level);

/// The solutions of each level-select page.
void addPage1(Scripts& s);
void addPage2(Scripts& s);
void addPage3(Scripts& s);

}  // namespace solver
