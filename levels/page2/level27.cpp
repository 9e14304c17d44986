// Level 27.
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"

void HelloWorld::Level27() {
    Level27_pSprite = level::begin(this, 27, "Level27_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level27_pSprite), 1.0, 50, 435)});
}
