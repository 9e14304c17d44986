// Level 14.
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"

void HelloWorld::Level14() {
    Level14_pSprite = level::begin(this, 14, "Level14_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level14_pSprite), 1.0, 750, 435)});
}
