/*
 * Declares, level by level, the sprites and flags that the drag tables point to; the drag code
 * reaches them through those pointers rather than by name. Being extern, they each need a
 * definition in a source file.
 */
#pragma once
// State of the drag-and-drop levels, read by the layer's touch handlers: the photos, the moving
// flags (set on touch down, cleared on every touch up), the target flags and the solved flags.

#include "core/globals.h"
#include "engine/sprite.h"

// Level 15.
extern engine::Sprite *Level15_photo1, *Level15_photo2, *Level15_photo3, *Level15_photo4, *Level15_photo5,
    *Level15_photo6, *Level15_photo7;
// Photos 1 and 2 are targets and are never dragged, so they have no moving flag.
extern Flag Level15_photo3_moving, Level15_photo4_moving, Level15_photo5_moving, Level15_photo6_moving,
    Level15_photo7_moving;
// These flags carry the targets' numbers: photo3 sets the first, photo6 the second.
extern Flag Level15_photo1_win, Level15_photo2_win, Level15_win;
// Level 18.
extern engine::Sprite *Level18_photo1, *Level18_photo2, *Level18_photo3, *Level18_photo4;
extern Flag Level18_photo2_moving, Level18_photo3_moving, Level18_photo4_moving;
extern Flag Level18_photo1_win, Level18_win;
// Level 26.
extern engine::Sprite *Level26_photo1, *Level26_photo2, *Level26_photo3, *Level26_photo4, *Level26_photo5;
// Photo2 has no flag because it is the picture that replaces photo1 and photo3.
extern Flag Level26_photo3_moving, Level26_photo4_moving, Level26_photo5_moving;
extern Flag Level26_photo1_win, Level26_win;
// Level 28.
extern engine::Sprite *Level28_photo1, *Level28_photo2, *Level28_photo3, *Level28_photo4, *Level28_photo5,
    *Level28_photo6, *Level28_photo7;
extern Flag Level28_photo3_moving, Level28_photo4_moving, Level28_photo5_moving, Level28_photo6_moving,
    Level28_photo7_moving;
// Here the flags carry the numbers of the right pieces, not of the targets.
extern Flag Level28_photo4_win, Level28_photo7_win, Level28_win;
// Level 41.
extern engine::Sprite *Level41_photo1, *Level41_photo2, *Level41_photo3, *Level41_photo4, *Level41_photo5;
extern Flag Level41_photo1_moving, Level41_photo2_moving, Level41_photo3_moving, Level41_photo4_moving;
// Photos 1 to 4 are all right pieces; photo5 is the board and has no flags.
extern Flag Level41_photo1_win, Level41_photo2_win, Level41_photo3_win, Level41_photo4_win, Level41_win;
// Level 52.
extern engine::Sprite *Level52_photo1, *Level52_photo2, *Level52_photo3, *Level52_photo4;
extern Flag Level52_photo2_moving, Level52_photo3_moving, Level52_photo4_moving;
extern Flag Level52_photo1_win, Level52_win;
// Level 56.
extern engine::Sprite *Level56_photo1, *Level56_photo2, *Level56_photo3, *Level56_photo4, *Level56_photo5;
extern Flag Level56_photo3_moving, Level56_photo4_moving, Level56_photo5_moving;
extern Flag Level56_photo1_win, Level56_photo2_win, Level56_win;
