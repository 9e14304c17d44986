// Level 50.
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"
#include "mechanics/line_matching.h"

namespace {

// Photo K at places[K - 1], pair M with its line at pairs[M - 1].
const lines::Params kTable =
    lines::table(50, lines::Variant::Keeping, {{200, 300}, {400, 300}, {600, 300}, {200, 70}, {400, 70}, {600, 70}},
                 {{1, 5, "Level50_Line.png", 310, 180, 0.5f},
                  {2, 4, "Level50_Line3.png", 310, 180, 0.5f},
                  {3, 6, "Level50_Line2.png", 600, 180, 0.5f}});
const lines::Registration registered{kTable};

}  // namespace

void HelloWorld::Level50() {
    Level50_pSprite = level::begin(this, 50, "Level50_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level50_pSprite), 0.9, 750, 440)});
}
