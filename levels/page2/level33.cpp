// Level 33.
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"
#include "mechanics/attention_blink.h"

namespace {

// The attention blink: how its stop blink lasts, and the hotspot image.
const blink::Member kBlink{33, "33", 0.2, "Blink_1.png"};
const blink::Registration registered{kBlink};

}  // namespace

void HelloWorld::Level33() {
    Level33_pSprite = level::begin(this, 33, "Level33_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level33_pSprite), 0.9, 750, 440)});
}
