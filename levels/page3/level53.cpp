// Level 53.
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"

void HelloWorld::Level53() {
    Level53_pSprite = level::begin(this, 53, "Level53_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level53_pSprite), 1.0, 750, 435)});
}
