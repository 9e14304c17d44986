// Level 47.
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"

void HelloWorld::Level47() {
    Level47_pSprite = level::begin(this, 47, "Level47_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level47_pSprite), 1.0, 50, 435)});
}
