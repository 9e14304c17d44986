// Level 11.
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"

void HelloWorld::Level11() {
    Level11_pSprite = level::begin(this, 11, "Level11_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level11_pSprite), 1.0, 750, 435)});
}
