// The drag-and-drop levels as tables: targets, right pieces with their drop zones, decoys, and
// the few rules in which single levels differ.
#include "levels/page1/page1_globals.h"
#include "levels/page2/page2_globals.h"
#include "levels/page3/page3_globals.h"
#include "mechanics/drag_drop.h"
#include "mechanics/drag_levels.h"

namespace drag {

namespace {

Piece decoy(engine::Sprite** node, const char* image, float x, float y, Flag* moving) {
    // The fields not listed keep their defaults; the null targetFlag is what makes isRight()
    // false.
    Piece p{node, image, x, y, moving};
    return p;
}

// `target` is an index into the member's targets, not a photo number, and -1 means that none
// reacts. `targetFlag` must not be null, or the piece would count as a decoy.
Piece right(engine::Sprite** node, const char* image, float x, float y, Flag* moving, Flag* targetFlag, Zone zone,
            float placedX, float placedY, int target, bool rightSound = true) {
    Piece p{node, image, x, y, moving};
    p.targetFlag = targetFlag;
    p.zone = zone;
    p.placed = Placed::AtPoint;
    p.placedX = placedX;
    p.placedY = placedY;
    p.target = target;
    p.rightSound = rightSound;
    return p;
}

Member start(int level, engine::Sprite** background) {
    Member m;
    m.level = level;
    m.background = background;
    return m;
}

// Changes its own copy of the piece. With AtTargetNow or Removed the placed point is not read, so
// the tables pass 0, 0 for it.
Piece rightPlaced(Piece p, Placed placed) {
    p.placed = placed;
    return p;
}

Member level15() {
    Member m = start(15, &Level15_pSprite);
    m.targets = {{&Level15_photo1, "Level15_1.png", 120, 50, true}, {&Level15_photo2, "Level15_2.png", 295, 50, true}};
    // The two zones overlap from x 200 to 300 and y 40 to 140, but each piece is tested only
    // against its own. Let go at (250, 100), photo3 snaps to (160, 50) and photo6 to (335, 50).
    m.pieces = {
        right(&Level15_photo3, "Level15_3.png", 420, 50, &Level15_photo3_moving, &Level15_photo1_win,
              {100, 300, -60, 140}, 160, 50, 0),
        decoy(&Level15_photo4, "Level15_4.png", 490, 50, &Level15_photo4_moving),
        decoy(&Level15_photo5, "Level15_5.png", 560, 50, &Level15_photo5_moving),
        right(&Level15_photo6, "Level15_6.png", 630, 50, &Level15_photo6_moving, &Level15_photo2_win,
              {200, 400, 40, 240}, 335, 50, 1),
        decoy(&Level15_photo7, "Level15_7.png", 700, 50, &Level15_photo7_moving),
    };
    m.solved = &Level15_win;
    return m;
}

Member level18() {
    Member m = start(18, &Level18_pSprite);
    m.targets = {{&Level18_photo1, "Level18_1.png", 140, 100, true}};
    // Photo3 takes the position photo1 has at the drop, so moving the target in the table moves
    // the placed piece with it.
    m.pieces = {
        decoy(&Level18_photo2, "Level18_2.png", 560, 40, &Level18_photo2_moving),
        rightPlaced(right(&Level18_photo3, "Level18_3.png", 640, 40, &Level18_photo3_moving, &Level18_photo1_win,
                          {100, 300, -60, 140}, 0, 0, 0),
                    Placed::AtTargetNow),
        decoy(&Level18_photo4, "Level18_4.png", 720, 40, &Level18_photo4_moving),
    };
    m.solved = &Level18_win;
    // The home of photo3 at x 640 lies outside its zone of x 100 to 300, so a touch up does not
    // accept it before it has been dragged there.
    m.dropNeedsGrab = false;
    return m;
}

Member level26() {
    Member m = start(26, &Level26_pSprite);
    m.targets = {{&Level26_photo1, "Level26_1.png", 220, 160, false}};
    // Photo3 comes first, so it is the first to be tested on touch down and to be carried on a
    // move.
    m.pieces = {
        rightPlaced(right(&Level26_photo3, "Level26_3.png", 620, 270, &Level26_photo3_moving, &Level26_photo1_win,
                          {200, 400, 90, 290}, 0, 0, 0),
                    Placed::Removed),
        decoy(&Level26_photo4, "Level26_4.png", 520, 100, &Level26_photo4_moving),
        decoy(&Level26_photo5, "Level26_5.png", 700, 100, &Level26_photo5_moving),
    };
    m.solved = &Level26_win;
    // On acceptance photo1 and photo3 leave the layer and their pointers become null; photo2 then
    // appears at the target's point, (220, 160).
    m.reaction = TargetReaction::Replace;
    m.replacement = {&Level26_photo2, "Level26_2.png", 220, 160};
    // As in level 18, the home of the right piece lies outside its zone: x 620 against 200 to 400.
    m.dropNeedsGrab = false;
    // Silences only photo3; a decoy let go still plays the wrong sound.
    m.wrongSoundForRight = false;
    return m;
}

Member level28() {
    Member m = start(28, &Level28_pSprite);
    // Both targets show the same image, so only their place tells them apart. The order counts:
    // photo4 names index 1, the one at (415, 125), and photo7 index 0, at (380, 325). The last
    // argument of photo7 turns off its right sound.
    m.targets = {{&Level28_photo1, "Level28_1.png", 380, 325, true},
                 {&Level28_photo2, "Level28_1.png", 415, 125, true}};
    m.pieces = {
        decoy(&Level28_photo3, "Level28_2.png", 400, 40, &Level28_photo3_moving),
        right(&Level28_photo4, "Level28_3.png", 480, 40, &Level28_photo4_moving, &Level28_photo4_win,
              {310, 510, 65, 265}, 415, 125, 1),
        decoy(&Level28_photo5, "Level28_4.png", 560, 40, &Level28_photo5_moving),
        decoy(&Level28_photo6, "Level28_5.png", 640, 40, &Level28_photo6_moving),
        right(&Level28_photo7, "Level28_6.png", 720, 40, &Level28_photo7_moving, &Level28_photo7_win,
              {285, 485, 195, 395}, 380, 325, 0, false),
    };
    m.solved = &Level28_win;
    return m;
}

Member level41() {
    Member m = start(41, &Level41_pSprite);
    // There are no targets, so each piece passes -1 and snaps to its own point on the board. Zone
    // bounds are inclusive: photo2 is placed at x 200, the very edge of its zone.
    m.pieces = {
        right(&Level41_photo1, "Level41_1.png", 600, 320, &Level41_photo1_moving, &Level41_photo1_win,
              {340, 460, 80, 220}, 434, 92, -1),
        right(&Level41_photo2, "Level41_2.png", 600, 240, &Level41_photo2_moving, &Level41_photo2_win,
              {200, 250, 40, 110}, 200, 46.5f, -1),
        right(&Level41_photo3, "Level41_3.png", 600, 160, &Level41_photo3_moving, &Level41_photo3_win,
              {270, 320, 130, 190}, 300, 151, -1),
        right(&Level41_photo4, "Level41_4.png", 600, 80, &Level41_photo4_moving, &Level41_photo4_win,
              {260, 340, 210, 270}, 287, 262, -1),
    };
    m.solved = &Level41_win;
    m.reaction = TargetReaction::None;
    m.board = {&Level41_photo5, "Level41_5.png", 335, 180};
    // The state of this blink is kept in the tag of photo1, the first piece, so nothing else may
    // use that tag during play.
    m.piecesBlinkUntilFirstPickUp = true;
    // A null node is allowed here: the picture is made, but no global keeps a pointer to it.
    m.completion = {nullptr, "Level41_20.png", 335, 180};
    return m;
}

Member level52() {
    Member m = start(52, &Level52_pSprite);
    m.targets = {{&Level52_photo1, "Level52_1.png", 160, 240, true}};
    // The placed point of photo2 repeats the target's (160, 240) by hand, so the two must be
    // changed together.
    m.pieces = {
        right(&Level52_photo2, "Level52_2.png", 300, 40, &Level52_photo2_moving, &Level52_photo1_win,
              {80, 280, 140, 340}, 160, 240, 0),
        decoy(&Level52_photo3, "Level52_3.png", 400, 40, &Level52_photo3_moving),
        decoy(&Level52_photo4, "Level52_4.png", 500, 40, &Level52_photo4_moving),
    };
    m.solved = &Level52_win;
    return m;
}

Member level56() {
    Member m = start(56, &Level56_pSprite);
    m.targets = {{&Level56_photo1, "Level56_1.png", 140, 80, true}, {&Level56_photo2, "Level56_1.png", 500, 80, true}};
    // Pieces and flags cross over: photo3 goes to photo2 at (500, 80) but sets Level56_photo1_win,
    // and photo5 goes to photo1 at (140, 80) but sets Level56_photo2_win. The level is solved when
    // both are set, whichever comes first.
    m.pieces = {
        right(&Level56_photo3, "Level56_2.png", 320, 290, &Level56_photo3_moving, &Level56_photo1_win,
              {360, 560, 20, 220}, 500, 80, 1),
        decoy(&Level56_photo4, "Level56_3.png", 400, 290, &Level56_photo4_moving),
        right(&Level56_photo5, "Level56_4.png", 480, 290, &Level56_photo5_moving, &Level56_photo2_win,
              {120, 320, 20, 220}, 140, 80, 0),
    };
    m.solved = &Level56_win;
    return m;
}

}  // namespace

const std::vector<Member>& members() {
    static const std::vector<Member> all = {level15(), level18(), level26(), level28(),
                                            level41(), level52(), level56()};
    return all;
}

}  // namespace drag
