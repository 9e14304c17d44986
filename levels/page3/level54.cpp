// Level 54.
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"

void HelloWorld::Level54() {
    Level54_pSprite = level::begin(this, 54, "Level54_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level54_pSprite), 0.9, 750, 440)});
}
