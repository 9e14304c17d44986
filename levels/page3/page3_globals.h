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
