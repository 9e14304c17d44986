// Level 30.
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"

void HelloWorld::Level30() {
    Level30_pSprite = level::begin(this, 30, "Level30_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level30_pSprite), 0.9, 748, 440)});
}
