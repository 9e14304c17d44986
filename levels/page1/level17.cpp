// Level 17.
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"
#include "mechanics/line_matching.h"

namespace {

// Photo K at places[K - 1], pair M with its line at pairs[M - 1].
const lines::Params kTable = [] {
    lines::Params m =
        lines::table(17, lines::Variant::Plain, {{230, 260}, {230, 80}, {630, 280}, {630, 100}},
                     {{1, 4, "Level17_Line1.png", 480, 200, 0.5f}, {2, 3, "Level17_Line2.png", 480, 170, 0.5f}});
    m.axis = lines::Axis::Height;
    return m;
}();
const lines::Registration registered{kTable};

}  // namespace

void HelloWorld::Level17() {
    Level17_pSprite = level::begin(this, 17, "Level17_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level17_pSprite), 1.0, 750, 435)});
}
