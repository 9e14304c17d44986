// Level 12.
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"

void HelloWorld::Level12() {
    Level12_pSprite = level::begin(this, 12, "Level12_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level12_pSprite), 0.9, 747, 440)});
}
