// Level 26.
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"

void HelloWorld::Level26() {
    Level26_pSprite = level::begin(this, 26, "Level26_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level26_pSprite), 1.0, 50, 435)});
}
