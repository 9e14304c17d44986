// Level 43.
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"
#include "mechanics/attention_blink.h"

namespace {

// The attention blink: how its stop blink lasts, and the hotspot image.
const blink::Member kBlink{43, "43", 0.2, "Blink_1.png"};
const blink::Registration registered{kBlink};

}  // namespace

void HelloWorld::Level43() {
    Level43_pSprite = level::begin(this, 43, "Level43_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level43_pSprite), 1.0, 50, 435)});
}
