#include "levels/page2/page2_globals.h"

engine::Sprite* Level21_pSprite = nullptr;
engine::Sprite* Level22_pSprite = nullptr;
engine::Sprite* Level23_pSprite = nullptr;
engine::Sprite* Level24_pSprite = nullptr;
engine::Sprite* Level25_pSprite = nullptr;
engine::Sprite* Level26_pSprite = nullptr;
engine::Sprite* Level27_pSprite = nullptr;
engine::Sprite* Level28_pSprite = nullptr;
engine::Sprite* Level29_pSprite = nullptr;
engine::Sprite* Level30_pSprite = nullptr;
engine::Sprite* Level31_pSprite = nullptr;
engine::Sprite* Level32_pSprite = nullptr;
engine::Sprite* Level33_pSprite = nullptr;
engine::Sprite* Level34_pSprite = nullptr;
engine::Sprite* Level35_pSprite = nullptr;
engine::Sprite* Level36_pSprite = nullptr;
engine::Sprite* Level37_pSprite = nullptr;
engine::Sprite* Level38_pSprite = nullptr;
engine::Sprite* Level39_pSprite = nullptr;
engine::Sprite* Level40_pSprite = nullptr;
