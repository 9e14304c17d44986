// Level 43.
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"

void HelloWorld::Level43() {
    Level43_pSprite = level::begin(this, 43, "Level43_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level43_pSprite), 1.0, 50, 435)});
}
