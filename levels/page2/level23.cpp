// Level 23.
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"

void HelloWorld::Level23() {
    Level23_pSprite = level::begin(this, 23, "Level23_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level23_pSprite), 0.9, 50, 440)});
}
