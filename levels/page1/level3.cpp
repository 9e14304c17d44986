// Level 3.
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"

void HelloWorld::Level3() {
    Level3_pSprite = level::begin(this, 3, "Level3_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level3_pSprite), 1.0, 52, 435)});
}
