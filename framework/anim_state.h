#pragma once
// Running flags and stage counters shared by the celebrations, the pass flow and the pages.

#include "core/globals.h"

/// The celebration Anim is running.
extern Flag AnimRunning;
/// The rainbow celebration is running.
extern Flag rainbow_Anim_Running;
/// A cross mark is playing.
extern Flag cross_Anim_Running;
/// A circle mark is playing.
extern Flag circle_Anim_Running;
/// Stage counters of levels 42 and 46 (2 at load).
extern int currentLevel42;
extern int currentLevel46;
