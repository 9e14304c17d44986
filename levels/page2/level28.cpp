// Level 28: two blinking places, two right pieces and three decoys in a row at the bottom; each
// right piece goes onto its own place. The second right piece is placed without a sound.
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"
#include "mechanics/drag_drop.h"

namespace {

// Targets, then the pieces in grab order with their drop zones; the family builds and plays them.
const drag::Member kTable = [] {
    drag::Member m = drag::start(28, &Level28_pSprite);
    m.targets = {{&Level28_photo1, "Level28_1.png", 380, 325, true},
                 {&Level28_photo2, "Level28_1.png", 415, 125, true}};
    m.pieces = {
        drag::decoy(&Level28_photo3, "Level28_2.png", 400, 40, &Level28_photo3_moving),
        drag::right(&Level28_photo4, "Level28_3.png", 480, 40, &Level28_photo4_moving, &Level28_photo4_win,
                    {310, 510, 65, 265}, 415, 125, 1),
        drag::decoy(&Level28_photo5, "Level28_4.png", 560, 40, &Level28_photo5_moving),
        drag::decoy(&Level28_photo6, "Level28_5.png", 640, 40, &Level28_photo6_moving),
        drag::right(&Level28_photo7, "Level28_6.png", 720, 40, &Level28_photo7_moving, &Level28_photo7_win,
                    {285, 485, 195, 395}, 380, 325, 0, false),
    };
    m.solved = &Level28_win;
    return m;
}();
const drag::Registration registered{kTable};

}  // namespace

void HelloWorld::Level28() {
    Level28_pSprite = level::begin(this, 28, "Level28_bg.png");
    drag::build(this, kTable);
    level::menu(this, {level::backButton(this, level::fitOf(Level28_pSprite), 1.0, 750, 435)});
}
