// Level 25.
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"
#include "mechanics/attention_blink.h"

namespace {

// The attention blink: how its stop blink lasts, and the hotspot image.
const blink::Member kBlink{25, "25", 0.5, "Blink_1.png"};
const blink::Registration registered{kBlink};

}  // namespace

void HelloWorld::Level25() {
    Level25_pSprite = level::begin(this, 25, "Level25_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level25_pSprite), 1.0, 50, 435)});
}
