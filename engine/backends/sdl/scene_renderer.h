#pragma once
// Draws the engine's draw list with SDL_RenderCopyEx.

#include <vector>

#include "engine/draw_list.h"

struct SDL_Renderer;

namespace engine::sdl {

/// Draws the items in order onto an output `outputHeight` pixels high (world y is up, the
/// renderer's is down). Returns the number of pictures drawn.
int drawItems(SDL_Renderer* renderer, const std::vector<DrawItem>& items, int outputHeight);

}  // namespace engine::sdl
