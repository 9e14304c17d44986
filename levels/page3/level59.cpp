// Level 59.
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"
#include "mechanics/attention_blink.h"

namespace {

// The attention blink: how its stop blink lasts, and the hotspot image.
const blink::Member kBlink{59, "59", 0.2, "Blink_1.png"};
const blink::Registration registered{kBlink};

}  // namespace

void HelloWorld::Level59() {
    Level59_pSprite = level::begin(this, 59, "Level59_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level59_pSprite), 0.9, 750, 440)});
}
