#pragma once
// Globals of levels 21 to 40: non-owning node references and flags.

#include "core/globals.h"
#include "engine/menu.h"
#include "engine/sprite.h"

extern engine::Sprite* Level21_pSprite;
extern engine::Sprite* Level22_pSprite;
extern engine::Sprite* Level23_pSprite;
extern engine::Sprite* Level24_pSprite;
extern engine::Sprite* Level25_pSprite;
extern engine::Sprite* Level26_pSprite;
extern engine::Sprite* Level27_pSprite;
extern engine::Sprite* Level28_pSprite;
extern engine::Sprite* Level29_pSprite;
extern engine::Sprite* Level30_pSprite;
extern engine::Sprite* Level31_pSprite;
extern engine::Sprite* Level32_pSprite;
extern engine::Sprite* Level33_pSprite;
extern engine::Sprite* Level34_pSprite;
extern engine::Sprite* Level35_pSprite;
extern engine::Sprite* Level36_pSprite;
extern engine::Sprite* Level37_pSprite;
extern engine::Sprite* Level38_pSprite;
extern engine::Sprite* Level39_pSprite;
extern engine::Sprite* Level40_pSprite;
