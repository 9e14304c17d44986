// Level 7.
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"

void HelloWorld::Level7() {
    Level7_pSprite = level::begin(this, 7, "Level7_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level7_pSprite), 1.0, 50, 435)});
}
