// Level 16.
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"

void HelloWorld::Level16() {
    Level16_pSprite = level::begin(this, 16, "Level16_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level16_pSprite), 0.9, 750, 440)});
}
