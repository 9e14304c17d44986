// Level 41: finish the picture on the board: four pieces in a column on the right, each with its
// own gap. The pieces blink until the first pick-up; the finished picture covers the board at the end.
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"
#include "mechanics/drag_drop.h"

namespace {

// The board, then the pieces in grab order with their drop zones; no targets, so nothing reacts
// to a placed piece. The family builds and plays them.
const drag::Member kTable = [] {
    drag::Member m = drag::start(41, &Level41_pSprite);
    m.pieces = {
        drag::right(&Level41_photo1, "Level41_1.png", 600, 320, &Level41_photo1_moving, &Level41_photo1_win,
                    {340, 460, 80, 220}, 434, 92, -1),
        drag::right(&Level41_photo2, "Level41_2.png", 600, 240, &Level41_photo2_moving, &Level41_photo2_win,
                    {200, 250, 40, 110}, 200, 46.5f, -1),
        drag::right(&Level41_photo3, "Level41_3.png", 600, 160, &Level41_photo3_moving, &Level41_photo3_win,
                    {270, 320, 130, 190}, 300, 151, -1),
        drag::right(&Level41_photo4, "Level41_4.png", 600, 80, &Level41_photo4_moving, &Level41_photo4_win,
                    {260, 340, 210, 270}, 287, 262, -1),
    };
    m.solved = &Level41_win;
    m.reaction = drag::TargetReaction::None;
    m.board = {&Level41_photo5, "Level41_5.png", 335, 180};
    m.piecesBlinkUntilFirstPickUp = true;
    m.completion = {nullptr, "Level41_20.png", 335, 180};
    return m;
}();
const drag::Registration registered{kTable};

}  // namespace

void HelloWorld::Level41() {
    Level41_pSprite = level::begin(this, 41, "Level41_bg.png");
    drag::build(this, kTable);
    level::menu(this, {level::backButton(this, level::fitOf(Level41_pSprite), 1.0, 50, 435)});
}
