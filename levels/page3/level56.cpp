// Level 56.
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"

void HelloWorld::Level56() {
    Level56_pSprite = level::begin(this, 56, "Level56_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level56_pSprite), 0.9, 750, 440)});
}
