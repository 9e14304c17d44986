// Level 35.
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"

void HelloWorld::Level35() {
    Level35_pSprite = level::begin(this, 35, "Level35_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level35_pSprite), 1.0, 750, 435)});
}
