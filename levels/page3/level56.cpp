// Level 56: the shape sorter: the orange goes into the right-hand hole and the ball into the
// left-hand one (the faint pictures on the box say whose hole is whose); the square block never
// fits. Each hole stops blinking when it is filled.
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"
#include "mechanics/drag_drop.h"

namespace {

// Targets, then the pieces in grab order with their drop zones; the family builds and plays them.
const drag::Member kTable = [] {
    drag::Member m = drag::start(56, &Level56_pSprite);
    m.targets = {{&Level56_photo1, "Level56_1.png", 140, 80, true}, {&Level56_photo2, "Level56_1.png", 500, 80, true}};
    m.pieces = {
        drag::right(&Level56_photo3, "Level56_2.png", 320, 290, &Level56_photo3_moving, &Level56_photo1_win,
                    {360, 560, 20, 220}, 500, 80, 1),
        drag::decoy(&Level56_photo4, "Level56_3.png", 400, 290, &Level56_photo4_moving),
        drag::right(&Level56_photo5, "Level56_4.png", 480, 290, &Level56_photo5_moving, &Level56_photo2_win,
                    {120, 320, 20, 220}, 140, 80, 0),
    };
    m.solved = &Level56_win;
    return m;
}();
const drag::Registration registered{kTable};

}  // namespace

void HelloWorld::Level56() {
    Level56_pSprite = level::begin(this, 56, "Level56_bg.png");
    drag::build(this, kTable);
    level::menu(this, {level::backButton(this, level::fitOf(Level56_pSprite), 0.9, 750, 440)});
}
