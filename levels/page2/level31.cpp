// Level 31.
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"

void HelloWorld::Level31() {
    Level31_pSprite = level::begin(this, 31, "Level31_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level31_pSprite), 1.0, 750, 435)});
}
