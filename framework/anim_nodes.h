#pragma once
// The sprites and batches of the latest mark, celebration and set reward. The scene graph owns
// them; these are plain references, valid until the layer is next cleared.

#include "engine/sprite.h"
#include "engine/sprite_batch.h"
#include "framework/frame_animation.h"

extern engine::Sprite* cross_Sprite;
extern engine::SpriteBatch* cross_Sprite_batch;
extern engine::Sprite* circle_Sprite;
extern engine::SpriteBatch* circle_Sprite_batch;

/// First half (Anim) and second half (Anim2) of the celebration.
extern engine::Sprite* m_pSprite1;
extern engine::SpriteBatch* spritebatch1;
extern engine::Sprite* m_pSprite2;
extern engine::SpriteBatch* spritebatch2;

extern engine::Sprite* rainbow_Sprite;
extern engine::SpriteBatch* rainbow_Sprite_batch;
/// The rainbow's frame list while it is being built (empty otherwise).
extern anim::Frames animFrames_rain;

/// The page-2 and page-3 set rewards now shown.
extern engine::Sprite* Anim_pass_set1_Sprite;
extern engine::SpriteBatch* Anim_pass_set1_Sprite_batch;
extern engine::Sprite* Anim_pass_set2_Sprite;
extern engine::SpriteBatch* Anim_pass_set2_Sprite_batch;
