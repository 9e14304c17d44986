// Level 36.
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"

void HelloWorld::Level36() {
    Level36_pSprite = level::begin(this, 36, "Level36_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level36_pSprite), 0.9, 747, 440)});
}
