// Level 22.
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"

void HelloWorld::Level22() {
    Level22_pSprite = level::begin(this, 22, "Level22_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level22_pSprite), 0.9, 55, 440)});
}
