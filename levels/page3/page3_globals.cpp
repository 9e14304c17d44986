#include "levels/page3/page3_globals.h"

engine::Sprite* Level41_pSprite = nullptr;
engine::Sprite* Level42B_pSprite = nullptr;
engine::Sprite* Level42C_pSprite = nullptr;
engine::Sprite* Level43_pSprite = nullptr;
engine::Sprite* Level44_pSprite = nullptr;
engine::Sprite* Level45_pSprite = nullptr;
engine::Sprite* Level46B_pSprite = nullptr;
engine::Sprite* Level46C_pSprite = nullptr;
engine::Sprite* Level47_pSprite = nullptr;
engine::Sprite* Level48_pSprite = nullptr;
engine::Sprite* Level49_pSprite = nullptr;
engine::Sprite* Level50_pSprite = nullptr;
engine::Sprite* Level51_pSprite = nullptr;
engine::Sprite* Level52_pSprite = nullptr;
engine::Sprite* Level53_pSprite = nullptr;
engine::Sprite* Level54_pSprite = nullptr;
engine::Sprite* Level55_pSprite = nullptr;
engine::Sprite* Level56_pSprite = nullptr;
engine::Sprite* Level57_pSprite = nullptr;
engine::Sprite* Level58_pSprite = nullptr;
engine::Sprite* Level59_pSprite = nullptr;
engine::Sprite* Level60_pSprite = nullptr;
