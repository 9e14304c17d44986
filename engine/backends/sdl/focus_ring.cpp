/*
 * Turns a box in world pixels into eight filled rectangles: a wide black frame first, then a
 * narrower coloured one over its middle, which leaves black showing on both sides. The drawing
 * function fills them in list order, and the reverse order would bury the colour.
 */
#include "focus_ring.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

struct Box {
    int x, y, w, h;
};

// A frame of width `width` just inside `outer`.
void addFrame(std::vector<RingBand>& out, const Box& outer, int width, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    out.push_back({outer.x, outer.y, outer.w, width, r, g, b});
    out.push_back({outer.x, outer.y + outer.h - width, outer.w, width, r, g, b});
    // The side bars start below the top bar and lose two widths in height, so the corners are not
    // covered twice.
    out.push_back({outer.x, outer.y + width, width, outer.h - 2 * width, r, g, b});
    out.push_back({outer.x + outer.w - width, outer.y + width, width, outer.h - 2 * width, r, g, b});
}

Box grown(const Box& r, int by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

}  // namespace

std::vector<RingBand> focusRingBands(const Rect& box, bool place, int outputHeight) {
    // About 4 pixels on an 800 × 480 window, more on bigger ones.
    const int band = std::max(3, outputHeight / 120);
    const int edge = std::max(1, band / 3);
    const Box inner{int(std::floor(box.minX())), int(std::floor(outputHeight - box.maxY())),
                    int(std::ceil(box.size.width)), int(std::ceil(box.size.height))};
    // At height 480, band is 4 and edge 1: an inner x of 100 puts the coloured frame at 95 to 99
    // and the black one at 94 to 100.
    const Box colour = grown(inner, edge + band);
    std::vector<RingBand> bands;
    addFrame(bands, grown(colour, edge), 2 * edge + band, 0, 0, 0);
    if (place)
        addFrame(bands, colour, band, 0, 220, 255);
    else
        addFrame(bands, colour, band, 255, 214, 0);
    return bands;
}

void drawFocusRing(SDL_Renderer* renderer, const Rect& box, bool place, int outputHeight) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    for (const RingBand& b : focusRingBands(box, place, outputHeight)) {
        SDL_SetRenderDrawColor(renderer, b.r, b.g, b.b, 255);
        const SDL_Rect r{b.x, b.y, b.w, b.h};
        SDL_RenderFillRect(renderer, &r);
    }
}

}  // namespace engine::sdl
