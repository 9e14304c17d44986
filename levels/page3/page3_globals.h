#pragma once
// Globals of levels 41 to 60: non-owning node references and flags.

#include "core/globals.h"
#include "engine/menu.h"
#include "engine/sprite.h"

extern engine::Sprite* Level41_pSprite;
extern engine::Sprite* Level42B_pSprite;
extern engine::Sprite* Level42C_pSprite;
extern engine::Sprite* Level43_pSprite;
extern engine::Sprite* Level44_pSprite;
extern engine::Sprite* Level45_pSprite;
extern engine::Sprite* Level46B_pSprite;
extern engine::Sprite* Level46C_pSprite;
extern engine::Sprite* Level47_pSprite;
extern engine::Sprite* Level48_pSprite;
extern engine::Sprite* Level49_pSprite;
extern engine::Sprite* Level50_pSprite;
extern engine::Sprite* Level51_pSprite;
extern engine::Sprite* Level52_pSprite;
extern engine::Sprite* Level53_pSprite;
extern engine::Sprite* Level54_pSprite;
extern engine::Sprite* Level55_pSprite;
extern engine::Sprite* Level56_pSprite;
extern engine::Sprite* Level57_pSprite;
extern engine::Sprite* Level58_pSprite;
extern engine::Sprite* Level59_pSprite;
extern engine::Sprite* Level60_pSprite;

// Level 41.
extern engine::Sprite *Level41_photo1, *Level41_photo2, *Level41_photo3, *Level41_photo4, *Level41_photo5;
extern Flag Level41_photo1_moving, Level41_photo2_moving, Level41_photo3_moving, Level41_photo4_moving;
extern Flag Level41_photo1_win, Level41_photo2_win, Level41_photo3_win, Level41_photo4_win, Level41_win;

// Level 42.

// Level 43.

// Level 44.

// Level 45.

// Level 46.

// Level 47.

// Level 48.

// Level 49.

// Level 50.

// Level 51.

// Level 52.
extern engine::Sprite *Level52_photo1, *Level52_photo2, *Level52_photo3, *Level52_photo4;
extern Flag Level52_photo2_moving, Level52_photo3_moving, Level52_photo4_moving;
extern Flag Level52_photo1_win, Level52_win;

// Level 53.

// Level 54.

// Level 55.

// Level 56.
extern engine::Sprite *Level56_photo1, *Level56_photo2, *Level56_photo3, *Level56_photo4, *Level56_photo5;
extern Flag Level56_photo3_moving, Level56_photo4_moving, Level56_photo5_moving;
extern Flag Level56_photo1_win, Level56_photo2_win, Level56_win;

// Level 57.

// Level 58.

// Level 59.

// Level 60.
