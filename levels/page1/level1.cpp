// Level 1.
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"

void HelloWorld::Level1() {
    Level1_pSprite = level::begin(this, 1, "Level1_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level1_pSprite), 1.0, 50, 430)});
}
