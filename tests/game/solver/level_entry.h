#pragma once
// Test set-up shared by the family and level tests: enter a level the way a child does, from the
// level select with every level open (the level button builds it and pauses the menu track).

#include <string>

#include "../driver.h"
#include "core/globals.h"
#include "framework/anim_state.h"
#include "pages/level_select.h"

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

/// How often the effect was played since the last clear.
inline int played(const GameDriver& d, const std::string& effect) {
    return d.count(engine::headless::AudioCall::Op::PlayEffect, effect);
}

/// Whether a celebration (Anim or the rainbow) has started.
inline bool celebrating() { return AnimRunning || rainbow_Anim_Running; }
