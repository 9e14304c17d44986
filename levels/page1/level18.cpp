// Level 18: drag and drop: one blinking target, one right piece and two decoys that always glide
// home. The right piece is judged on every touch up, grabbed or not, and snaps onto the target.
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"
#include "mechanics/drag_drop.h"

namespace {

// Targets, then the pieces in grab order with their drop zones; the family builds and plays them.
const drag::Member kTable = [] {
    drag::Member m = drag::start(18, &Level18_pSprite);
    m.targets = {{&Level18_photo1, "Level18_1.png", 140, 100, true}};
    m.pieces = {
        drag::decoy(&Level18_photo2, "Level18_2.png", 560, 40, &Level18_photo2_moving),
        drag::rightPlaced(drag::right(&Level18_photo3, "Level18_3.png", 640, 40, &Level18_photo3_moving,
                                      &Level18_photo1_win, {100, 300, -60, 140}, 0, 0, 0),
                          drag::Placed::AtTargetNow),
        drag::decoy(&Level18_photo4, "Level18_4.png", 720, 40, &Level18_photo4_moving),
    };
    m.solved = &Level18_win;
    m.dropNeedsGrab = false;
    return m;
}();
const drag::Registration registered{kTable};

}  // namespace

void HelloWorld::Level18() {
    Level18_pSprite = level::begin(this, 18, "Level18_bg.png");
    drag::build(this, kTable);
    level::menu(this, {level::backButton(this, level::fitOf(Level18_pSprite), 0.9, 747, 442)});
}
