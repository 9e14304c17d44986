// Level 15: feed the pets: the bone to the dog, the carrot to the rabbit; the ball, the tulip and
// the toy car always go back to the bench.
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"
#include "mechanics/drag_drop.h"

namespace {

// Targets, then the pieces in grab order with their drop zones; the family builds and plays them.
const drag::Member kTable = [] {
    drag::Member m = drag::start(15, &Level15_pSprite);
    m.targets = {{&Level15_photo1, "Level15_1.png", 120, 50, true}, {&Level15_photo2, "Level15_2.png", 295, 50, true}};
    m.pieces = {
        drag::right(&Level15_photo3, "Level15_3.png", 420, 50, &Level15_photo3_moving, &Level15_photo1_win,
                    {100, 300, -60, 140}, 160, 50, 0),
        drag::decoy(&Level15_photo4, "Level15_4.png", 490, 50, &Level15_photo4_moving),
        drag::decoy(&Level15_photo5, "Level15_5.png", 560, 50, &Level15_photo5_moving),
        drag::right(&Level15_photo6, "Level15_6.png", 630, 50, &Level15_photo6_moving, &Level15_photo2_win,
                    {200, 400, 40, 240}, 335, 50, 1),
        drag::decoy(&Level15_photo7, "Level15_7.png", 700, 50, &Level15_photo7_moving),
    };
    m.solved = &Level15_win;
    return m;
}();
const drag::Registration registered{kTable};

}  // namespace

void HelloWorld::Level15() {
    Level15_pSprite = level::begin(this, 15, "Level15_bg.png");
    drag::build(this, kTable);
    level::menu(this, {level::backButton(this, level::fitOf(Level15_pSprite), 0.87, 748, 438)});
}
