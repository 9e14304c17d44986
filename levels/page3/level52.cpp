// Level 52: the snowman has lost his nose: drag the carrot onto his blinking head; the banana and
// the pencil always go back.
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"
#include "mechanics/drag_drop.h"

namespace {

// Targets, then the pieces in grab order with their drop zones; the family builds and plays them.
const drag::Member kTable = [] {
    drag::Member m = drag::start(52, &Level52_pSprite);
    m.targets = {{&Level52_photo1, "Level52_1.png", 160, 240, true}};
    m.pieces = {
        drag::right(&Level52_photo2, "Level52_2.png", 300, 40, &Level52_photo2_moving, &Level52_photo1_win,
                    {80, 280, 140, 340}, 160, 240, 0),
        drag::decoy(&Level52_photo3, "Level52_3.png", 400, 40, &Level52_photo3_moving),
        drag::decoy(&Level52_photo4, "Level52_4.png", 500, 40, &Level52_photo4_moving),
    };
    m.solved = &Level52_win;
    return m;
}();
const drag::Registration registered{kTable};

}  // namespace

void HelloWorld::Level52() {
    Level52_pSprite = level::begin(this, 52, "Level52_bg.png");
    drag::build(this, kTable);
    level::menu(this, {level::backButton(this, level::fitOf(Level52_pSprite), 0.9, 750, 435)});
}
