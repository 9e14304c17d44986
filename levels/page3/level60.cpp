// Level 60.
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"

void HelloWorld::Level60() {
    Level60_pSprite = level::begin(this, 60, "Level60_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level60_pSprite), 1.0, 750, 435)});
}
