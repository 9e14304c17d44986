// Level 55.
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"

void HelloWorld::Level55() {
    Level55_pSprite = level::begin(this, 55, "Level55_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level55_pSprite), 0.9, 750, 440)});
}
