// Level 15.
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"

void HelloWorld::Level15() {
    Level15_pSprite = level::begin(this, 15, "Level15_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level15_pSprite), 0.87, 748, 438)});
}
