// Level 19.
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"
#include "mechanics/line_matching.h"

namespace {

// Photo K at places[K - 1], pair M with its line at pairs[M - 1].
const lines::Params kTable =
    lines::table(19, lines::Variant::Plain, {{400, 260}, {145, 260}, {660, 260}, {660, 60}, {140, 60}, {410, 60}},
                 {{1, 4, "Level19_Line2.png", 530, 140, 0.6f},
                  {2, 5, "Level19_Line1.png", 140, 140, 0.6f},
                  {3, 6, "Level19_Line3.png", 530, 140, 0.6f}});
const lines::Registration registered{kTable};

}  // namespace

void HelloWorld::Level19() {
    Level19_pSprite = level::begin(this, 19, "Level19_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level19_pSprite), 0.9, 745, 440)});
}
