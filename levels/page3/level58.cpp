// Level 58.
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"

void HelloWorld::Level58() {
    Level58_pSprite = level::begin(this, 58, "Level58_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level58_pSprite), 0.9, 750, 435)});
}
