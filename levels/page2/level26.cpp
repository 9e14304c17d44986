// Level 26: drag the missing piece onto the picture, which is then shown finished. The piece
// is judged on every touch up, held or not, and a wrong drop of it is silent; the decoys always
// glide home with the wrong sound.
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"
#include "mechanics/drag_drop.h"

namespace {

// Targets, then the pieces in grab order with their drop zones; the family builds and plays them.
const drag::Member kTable = [] {
    drag::Member m = drag::start(26, &Level26_pSprite);
    m.targets = {{&Level26_photo1, "Level26_1.png", 220, 160, false}};
    m.pieces = {
        drag::rightPlaced(drag::right(&Level26_photo3, "Level26_3.png", 620, 270, &Level26_photo3_moving,
                                      &Level26_photo1_win, {200, 400, 90, 290}, 0, 0, 0),
                          drag::Placed::Removed),
        drag::decoy(&Level26_photo4, "Level26_4.png", 520, 100, &Level26_photo4_moving),
        drag::decoy(&Level26_photo5, "Level26_5.png", 700, 100, &Level26_photo5_moving),
    };
    m.solved = &Level26_win;
    m.reaction = drag::TargetReaction::Replace;
    m.replacement = {&Level26_photo2, "Level26_2.png", 220, 160};
    m.dropNeedsGrab = false;
    m.wrongSoundForRight = false;
    return m;
}();
const drag::Registration registered{kTable};

}  // namespace

void HelloWorld::Level26() {
    Level26_pSprite = level::begin(this, 26, "Level26_bg.png");
    drag::build(this, kTable);
    level::menu(this, {level::backButton(this, level::fitOf(Level26_pSprite), 1.0, 50, 435)});
}
