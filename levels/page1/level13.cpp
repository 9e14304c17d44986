// Level 13.
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"

void HelloWorld::Level13() {
    Level13_pSprite = level::begin(this, 13, "Level13_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level13_pSprite), 1.0, 760, 435)});
}
