#include "focus_ring.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

// A frame of width `width` just inside `outer`.
void fillFrame(SDL_Renderer* renderer, const SDL_Rect& outer, int width) {
    const SDL_Rect sides[4] = {
        {outer.x, outer.y, outer.w, width},
        {outer.x, outer.y + outer.h - width, outer.w, width},
        {outer.x, outer.y + width, width, outer.h - 2 * width},
        {outer.x + outer.w - width, outer.y + width, width, outer.h - 2 * width},
    };
    SDL_RenderFillRects(renderer, sides, 4);
}

SDL_Rect grown(const SDL_Rect& r, int by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

}  // namespace

void drawFocusRing(SDL_Renderer* renderer, const Rect& box, bool place, int outputHeight) {
    // About 4 pixels on an 800 × 480 window, more on bigger ones.
    const int band = std::max(3, outputHeight / 120);
    const int edge = std::max(1, band / 3);
    const SDL_Rect inner{int(std::floor(box.minX())), int(std::floor(outputHeight - box.maxY())),
                         int(std::ceil(box.size.width)), int(std::ceil(box.size.height))};
    const SDL_Rect colour = grown(inner, edge + band);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    fillFrame(renderer, grown(colour, edge), 2 * edge + band);
    if (place)
        SDL_SetRenderDrawColor(renderer, 0, 220, 255, 255);
    else
        SDL_SetRenderDrawColor(renderer, 255, 214, 0, 255);
    fillFrame(renderer, colour, band);
}

}  // namespace engine::sdl
