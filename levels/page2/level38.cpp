// Level 38.
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"

void HelloWorld::Level38() {
    Level38_pSprite = level::begin(this, 38, "Level38_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level38_pSprite), 0.9, 747, 440)});
}
