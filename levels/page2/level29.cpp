// Level 29.
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"
#include "mechanics/line_matching.h"

namespace {

// Photo K at places[K - 1], pair M with its line at pairs[M - 1].
const lines::Params kTable =
    lines::table(29, lines::Variant::Keeping, {{180, 280}, {180, 110}, {640, 280}, {640, 90}},
                 {{1, 4, "Level29_Line1.png", 400, 180, 0.6f}, {2, 3, "Level29_Line2.png", 400, 180, 0.65f}});
const lines::Registration registered{kTable};

}  // namespace

void HelloWorld::Level29() {
    Level29_pSprite = level::begin(this, 29, "Level29_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level29_pSprite), 0.9, 747, 440)});
}
