#include "levels/page1/page1_globals.h"

engine::Sprite* Level1_pSprite = nullptr;
engine::Sprite* Level2_pSprite = nullptr;
engine::Sprite* Level3_pSprite = nullptr;
engine::Sprite* Level4_pSprite = nullptr;
engine::Sprite* Level5_pSprite = nullptr;
engine::Sprite* Level6_pSprite = nullptr;
engine::Sprite* Level7_pSprite = nullptr;
engine::Sprite* Level8_pSprite = nullptr;
engine::Sprite* Level9_pSprite = nullptr;
engine::Sprite* Level10_pSprite = nullptr;
engine::Sprite* Level11_pSprite = nullptr;
engine::Sprite* Level12_pSprite = nullptr;
engine::Sprite* Level13_pSprite = nullptr;
engine::Sprite* Level14_pSprite = nullptr;
engine::Sprite* Level15_pSprite = nullptr;
engine::Sprite* Level16_pSprite = nullptr;
engine::Sprite* Level17_pSprite = nullptr;
engine::Sprite* Level18_pSprite = nullptr;
engine::Sprite* Level19_pSprite = nullptr;
engine::Sprite* Level20_pSprite = nullptr;
