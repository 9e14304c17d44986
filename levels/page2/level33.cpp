// Level 33.
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"

void HelloWorld::Level33() {
    Level33_pSprite = level::begin(this, 33, "Level33_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level33_pSprite), 0.9, 750, 440)});
}
