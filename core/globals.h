#pragma once
// The shell's globals: screen fitting, page state, the sound gate and the stored progress mirror.
// Every page and level reads them; they hold their load-time values until the layer starts.

#include "engine/types.h"

/// A flag of the game: 0 or 1.
using Flag = unsigned char;

/// The window size in pixels as last read from the director; (0, 0) until the layer starts.
extern engine::Size size;
/// Design scales: size.width / 800 and size.height / 480, set at every title-page build.
extern float w1;
extern float h1;

/// 0 before the first page, 1 title page, 2 level select, 3 a level (any level or stage).
extern int Page_status;
/// 1 while the sound-option panel of the title page is open.
extern Flag Option_status;
/// The sound gate: effects play only while it is true.
extern bool Music_Open;
/// The stored "Level" as read at the last level-select build.
extern int playedLevel;
/// The level now shown (42 and 46 for all their stages); 0 on the level select.
extern int currentLevel;
