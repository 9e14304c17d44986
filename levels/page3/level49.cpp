// Level 49.
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"

void HelloWorld::Level49() {
    Level49_pSprite = level::begin(this, 49, "Level49_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level49_pSprite), 0.9, 750, 440)});
}
