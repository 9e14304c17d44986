// Level 18.
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"

void HelloWorld::Level18() {
    Level18_pSprite = level::begin(this, 18, "Level18_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level18_pSprite), 0.9, 747, 442)});
}
