// Level 48.
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"

void HelloWorld::Level48() {
    Level48_pSprite = level::begin(this, 48, "Level48_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level48_pSprite), 1.0, 750, 435)});
}
