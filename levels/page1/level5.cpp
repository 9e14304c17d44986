// Level 5.
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"

void HelloWorld::Level5() {
    Level5_pSprite = level::begin(this, 5, "Level5_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level5_pSprite), 0.9, 53, 440)});
}
