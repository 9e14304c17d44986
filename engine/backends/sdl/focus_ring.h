#pragma once
// The keyboard focus ring, drawn over the whole frame.

#include "engine/types.h"

struct SDL_Renderer;

namespace engine::sdl {

/// Draws a thick ring just outside `box` (world pixels, y up) onto an output `outputHeight`
/// pixels high: yellow on a stop, cyan on a place while a piece is held, each edged in black so it
/// shows on any picture.
void drawFocusRing(SDL_Renderer* renderer, const Rect& box, bool place, int outputHeight);

}  // namespace engine::sdl
