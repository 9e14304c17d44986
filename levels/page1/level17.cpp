// Level 17.
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"

void HelloWorld::Level17() {
    Level17_pSprite = level::begin(this, 17, "Level17_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level17_pSprite), 1.0, 750, 435)});
}
