// Level 24.
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"

void HelloWorld::Level24() {
    Level24_pSprite = level::begin(this, 24, "Level24_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level24_pSprite), 1.0, 50, 435)});
}
