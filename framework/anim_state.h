#pragma once
// Running flags and stage counters shared by the celebrations, the pass flow and the pages.

#include "core/globals.h"

/// The celebration Anim is running.
extern Flag AnimRunning;
/// The rainbow celebration is running.
extern Flag rainbow_Anim_Running;
/// A cross mark is playing.
extern Flag cross_Anim_Running;
/// Circles have no running guard (any number may stack), so nothing sets this; the level select
/// clears it with the cross flag.
extern Flag circle_Anim_Running;
/// Stage counters of levels 42 and 46, 2 at load and changed only by the pass flow: at 2 the next
/// pass of the level opens its stage C, at 3 the level after it.
extern int currentLevel42;
extern int currentLevel46;
