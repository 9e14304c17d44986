// Level 49.
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"
#include "mechanics/line_matching.h"

namespace {

// Photo K at places[K - 1], pair M with its line at pairs[M - 1].
const lines::Params kTable = [] {
    lines::Params m = lines::table(49, lines::Variant::Keeping,
                                   {{220, 320}, {220, 200}, {220, 80}, {640, 320}, {640, 200}, {640, 80}},
                                   {{1, 5, "Level49_Line.png", 490, 260, 0.6f},
                                    {2, 6, "Level49_Line.png", 490, 140, 0.6f},
                                    {3, 4, "Level49_Line2.png", 490, 195, 0.6f}});
    m.matchGuard = false;
    return m;
}();
const lines::Registration registered{kTable};

}  // namespace

void HelloWorld::Level49() {
    Level49_pSprite = level::begin(this, 49, "Level49_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level49_pSprite), 0.9, 750, 440)});
}
