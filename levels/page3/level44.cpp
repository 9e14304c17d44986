// Level 44.
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"

void HelloWorld::Level44() {
    Level44_pSprite = level::begin(this, 44, "Level44_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level44_pSprite), 1.0, 50, 435)});
}
