// Level 37.
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"

void HelloWorld::Level37() {
    Level37_pSprite = level::begin(this, 37, "Level37_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level37_pSprite), 0.9, 747, 440)});
}
