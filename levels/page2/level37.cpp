// Level 37.
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"
#include "mechanics/line_matching.h"

namespace {

// Photo K at places[K - 1], pair M with its line at pairs[M - 1].
const lines::Params kTable =
    lines::table(37, lines::Variant::Keeping, {{140, 290}, {140, 180}, {140, 70}, {660, 290}, {660, 180}, {660, 70}},
                 {{1, 5, "Level37_Line1.png", 400, 230, 0.7f},
                  {2, 6, "Level37_Line1.png", 400, 120, 0.7f},
                  {3, 4, "Level37_Line2.png", 400, 165, 0.7f}});
const lines::Registration registered{kTable};

}  // namespace

void HelloWorld::Level37() {
    Level37_pSprite = level::begin(this, 37, "Level37_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level37_pSprite), 0.9, 747, 440)});
}
