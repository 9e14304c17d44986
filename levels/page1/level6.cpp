// Level 6.
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"

void HelloWorld::Level6() {
    Level6_pSprite = level::begin(this, 6, "Level6_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level6_pSprite), 1.0, 50, 435)});
}
