// Level 45.
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"

void HelloWorld::Level45() {
    Level45_pSprite = level::begin(this, 45, "Level45_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level45_pSprite), 1.0, 50, 435)});
}
