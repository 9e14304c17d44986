// Level 51.
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"

void HelloWorld::Level51() {
    Level51_pSprite = level::begin(this, 51, "Level51_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level51_pSprite), 1.0, 750, 435)});
}
