// Level 32.
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"

void HelloWorld::Level32() {
    Level32_pSprite = level::begin(this, 32, "Level32_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level32_pSprite), 0.9, 745, 440)});
}
