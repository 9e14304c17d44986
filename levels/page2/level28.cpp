// Level 28.
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"

void HelloWorld::Level28() {
    Level28_pSprite = level::begin(this, 28, "Level28_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level28_pSprite), 1.0, 750, 435)});
}
