// Level 57.
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"

void HelloWorld::Level57() {
    Level57_pSprite = level::begin(this, 57, "Level57_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level57_pSprite), 0.9, 750, 440)});
}
