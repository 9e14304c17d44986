// Level 40.
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"

void HelloWorld::Level40() {
    Level40_pSprite = level::begin(this, 40, "Level40_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level40_pSprite), 0.9, 747, 440)});
}
