#pragma once
// Globals of levels 1 to 20: non-owning node references and flags.

#include "core/globals.h"
#include "engine/menu.h"
#include "engine/sprite.h"

extern engine::Sprite* Level1_pSprite;
extern engine::Sprite* Level2_pSprite;
extern engine::Sprite* Level3_pSprite;
extern engine::Sprite* Level4_pSprite;
extern engine::Sprite* Level5_pSprite;
extern engine::Sprite* Level6_pSprite;
extern engine::Sprite* Level7_pSprite;
extern engine::Sprite* Level8_pSprite;
extern engine::Sprite* Level9_pSprite;
extern engine::Sprite* Level10_pSprite;
extern engine::Sprite* Level11_pSprite;
extern engine::Sprite* Level12_pSprite;
extern engine::Sprite* Level13_pSprite;
extern engine::Sprite* Level14_pSprite;
extern engine::Sprite* Level15_pSprite;
extern engine::Sprite* Level16_pSprite;
extern engine::Sprite* Level17_pSprite;
extern engine::Sprite* Level18_pSprite;
extern engine::Sprite* Level19_pSprite;
extern engine::Sprite* Level20_pSprite;
