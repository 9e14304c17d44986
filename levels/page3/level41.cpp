// Level 41.
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"

void HelloWorld::Level41() {
    Level41_pSprite = level::begin(this, 41, "Level41_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level41_pSprite), 1.0, 50, 435)});
}
