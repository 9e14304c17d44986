// Level 21.
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"

void HelloWorld::Level21() {
    Level21_pSprite = level::begin(this, 21, "Level21_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level21_pSprite), 1.0, 750, 435)});
}
