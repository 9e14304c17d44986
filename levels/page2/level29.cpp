// Level 29.
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"

void HelloWorld::Level29() {
    Level29_pSprite = level::begin(this, 29, "Level29_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level29_pSprite), 0.9, 747, 440)});
}
