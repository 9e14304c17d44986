/*
 * Defines the shared animation flags, clear at load, and both stage counters.
 */
#include "framework/anim_state.h"

Flag AnimRunning = 0;
Flag rainbow_Anim_Running = 0;
Flag cross_Anim_Running = 0;
Flag circle_Anim_Running = 0;
int currentLevel42 = 2;
int currentLevel46 = 2;
