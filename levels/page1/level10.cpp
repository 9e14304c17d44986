// Level 10.
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"

void HelloWorld::Level10() {
    Level10_pSprite = level::begin(this, 10, "Level10_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level10_pSprite), 1.0, 50, 435)});
}
