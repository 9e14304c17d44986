// Level 24.
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"
#include "mechanics/attention_blink.h"

namespace {

// The attention blink: how its stop blink lasts, and the hotspot image.
const blink::Member kBlink{24, "24", 0.5, "Blink_1.png"};
const blink::Registration registered{kBlink};

}  // namespace

void HelloWorld::Level24() {
    Level24_pSprite = level::begin(this, 24, "Level24_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level24_pSprite), 1.0, 50, 435)});
}
