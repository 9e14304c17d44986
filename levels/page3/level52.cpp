// Level 52.
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"

void HelloWorld::Level52() {
    Level52_pSprite = level::begin(this, 52, "Level52_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level52_pSprite), 0.9, 750, 435)});
}
