// Level 59.
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"

void HelloWorld::Level59() {
    Level59_pSprite = level::begin(this, 59, "Level59_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level59_pSprite), 0.9, 750, 440)});
}
