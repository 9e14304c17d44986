// Level 53.
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"
#include "mechanics/line_matching.h"

namespace {

// Photo K at places[K - 1], pair M with its line at pairs[M - 1].
const lines::Params kTable = [] {
    lines::Params m = lines::table(53, lines::Variant::Keeping,
                                   {{120, 320}, {120, 200}, {120, 80}, {680, 340}, {680, 200}, {680, 80}},
                                   {{1, 5, "Level53_Line.png", 400, 240, 0.7f},
                                    {2, 6, "Level53_Line.png", 400, 150, 0.7f},
                                    {3, 4, "Level53_Line2.png", 380, 200, 0.7f}});
    m.middles = {{7, "Level53_7.png", 420, 210}, {9, "Level53_9.png", 420, 200}, {8, "Level53_8.png", 420, 200}};
    return m;
}();
const lines::Registration registered{kTable};

}  // namespace

void HelloWorld::Level53() {
    Level53_pSprite = level::begin(this, 53, "Level53_bg.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level53_pSprite), 1.0, 750, 435)});
}
