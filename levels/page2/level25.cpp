// Level 25.
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"

void HelloWorld::Level25() {
    Level25_pSprite = level::begin(this, 25, "Level25_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level25_pSprite), 1.0, 50, 435)});
}
