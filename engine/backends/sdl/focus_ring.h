#pragma once
// The keyboard focus ring, drawn over the whole frame.

#include <cstdint>
#include <vector>

#include "engine/types.h"

struct SDL_Renderer;

namespace engine::sdl {

/// One solid rectangle of the ring, in view pixels (origin top-left).
struct RingBand {
    int x, y, w, h;
    std::uint8_t r, g, b;
};

/// A thick ring just outside `box` (world pixels, y up) on an output `outputHeight` pixels high:
/// yellow on a stop, cyan on a place while a piece is held, each edged in black so it shows on
/// any picture. The rectangles in drawing order.
std::vector<RingBand> focusRingBands(const Rect& box, bool place, int outputHeight);

/// Draws the ring with the SDL renderer.
void drawFocusRing(SDL_Renderer* renderer, const Rect& box, bool place, int outputHeight);

}  // namespace engine::sdl
