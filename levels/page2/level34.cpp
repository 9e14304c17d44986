// Level 34.
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"

void HelloWorld::Level34() {
    Level34_pSprite = level::begin(this, 34, "Level34_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level34_pSprite), 0.9, 747, 440)});
}
