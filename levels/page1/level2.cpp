// Level 2.
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"

void HelloWorld::Level2() {
    Level2_pSprite = level::begin(this, 2, "Level2_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level2_pSprite), 1.0, 50, 430)});
}
