// Level 4.
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"

void HelloWorld::Level4() {
    Level4_pSprite = level::begin(this, 4, "Level4_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level4_pSprite), 0.9, 53, 440)});
}
