// Level 20.
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"

void HelloWorld::Level20() {
    Level20_pSprite = level::begin(this, 20, "Level20_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level20_pSprite), 0.9, 745, 440)});
}
