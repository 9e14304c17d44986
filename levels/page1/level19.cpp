// Level 19.
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"

void HelloWorld::Level19() {
    Level19_pSprite = level::begin(this, 19, "Level19_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level19_pSprite), 0.9, 745, 440)});
}
