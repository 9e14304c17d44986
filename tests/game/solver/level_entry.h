#pragma once
// Test set-up shared by the family and level tests: enter a level the way a child does, from the
// level select with every level open (the level button builds it and pauses the menu track).

#include <string>

#include "../driver.h"
#include "core/globals.h"
#include "framework/anim_state.h"
#include "engine/menu.h"
#include "pages/level_select.h"
#include "solver.h"

/// Boots with levels 1–60 open and `music` as the sound setting, then presses level n's button.
/// The audio log starts empty after the entry.
inline void enterLevel(GameDriver& d, int n, bool music = true) {
    d.store("Level", 60);
    d.storeBool("MusicExist", true);
    d.storeBool("Music", music);
    d.bootToLevelSelect();
    (d.layer()->*levelButtonCallback[(n - 1) / 20][(n - 1) % 20])(nullptr);
    d.frame();
    d.clearAudio();
}

/// A tap where a finger reaches the button as drawn (its centre, unless something lies over it).
inline void tapButton(GameDriver& d, const engine::Node* button) {
    const engine::Vec2 at = solver::tapPoint(button);
    d.tapPixel(at.x, at.y);
}

/// How often the effect was played since the last clear.
inline int played(const GameDriver& d, const std::string& effect) {
    return d.count(engine::headless::AudioCall::Op::PlayEffect, effect);
}

/// Whether a celebration (Anim or the rainbow) has started.
inline bool celebrating() { return AnimRunning || rainbow_Anim_Running; }

/// Which level-select page is shown: its buttons and its index at the origin (0 when none or several).
inline int shownPage() {
    engine::Menu* const buttons[3] = {LS_PAGE_INDEX_1, LS_PAGE_INDEX_2, LS_PAGE_INDEX_3};
    engine::Menu* const index[3] = {LS_PAGE_INDEX_1_1, LS_PAGE_INDEX_2_1, LS_PAGE_INDEX_3_1};
    int page = 0;
    for (int p = 0; p < 3; ++p) {
        const bool shown = buttons[p]->position() == engine::Vec2(0, 0);
        if (shown != (index[p]->position() == engine::Vec2(0, 0))) return 0;
        if (shown) page = page ? -1 : p + 1;
    }
    return page < 0 ? 0 : page;
}
