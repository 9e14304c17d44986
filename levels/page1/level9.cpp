// Level 9.
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"

void HelloWorld::Level9() {
    Level9_pSprite = level::begin(this, 9, "Level9_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level9_pSprite), 1.0, 50, 435)});
}
