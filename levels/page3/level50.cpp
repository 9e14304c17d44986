// Level 50.
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"

void HelloWorld::Level50() {
    Level50_pSprite = level::begin(this, 50, "Level50_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level50_pSprite), 0.9, 750, 440)});
}
