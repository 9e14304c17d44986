// Level 8.
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"

void HelloWorld::Level8() {
    Level8_pSprite = level::begin(this, 8, "Level8_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level8_pSprite), 1.0, 50, 435)});
}
