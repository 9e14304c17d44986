// Level 31.
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"
#include "mechanics/attention_blink.h"

namespace {

// The attention blink: how its stop blink lasts, and the hotspot image.
const blink::Member kBlink{31, "31", 0.5, "Blink_1.png"};
const blink::Registration registered{kBlink};

}  // namespace

void HelloWorld::Level31() {
    Level31_pSprite = level::begin(this, 31, "Level31_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level31_pSprite), 1.0, 750, 435)});
}
