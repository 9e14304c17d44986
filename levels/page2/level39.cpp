// Level 39.
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"

void HelloWorld::Level39() {
    Level39_pSprite = level::begin(this, 39, "Level39_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level39_pSprite), 1.0, 750, 435)});
}
