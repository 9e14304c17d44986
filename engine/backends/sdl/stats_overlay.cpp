#include "engine/sdl/stats_overlay.h"

#include <SDL.h>

#include <cstdio>

namespace engine::sdl {

namespace {

// 3 × 5 glyphs, one row a byte (bit 2 is the left column).
struct Glyph {
    char c;
    std::uint8_t rows[5];
};
constexpr Glyph kGlyphs[] = {
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 3, 1, 7}},
    {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 1, 2, 2}},
    {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {'.', {0, 0, 0, 0, 2}}, {'F', {7, 4, 6, 4, 4}},
    {'M', {5, 7, 7, 5, 5}}, {'P', {7, 5, 7, 4, 4}}, {'S', {7, 4, 7, 1, 7}},
};

const Glyph* glyphFor(char c) {
    for (const auto& g : kGlyphs)
        if (g.c == c) return &g;
    return nullptr;
}

// Calls `fill(x, y)` for the top-left corner of each font pixel of `text` (each `scale` wide).
template <class Fill>
void forEachFontPixel(const std::string& text, int x, int y, int scale, Fill fill) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Glyph* g = glyphFor(text[i]);
        if (!g) continue;
        int left = x + int(i) * 4 * scale;
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (g->rows[row] & (4 >> col)) fill(left + col * scale, y + row * scale);
    }
}

constexpr int kScale = 2;
constexpr std::uint8_t kBackingAlpha = 160;

// The dark box behind the text: a margin of one font pixel round it.
SDL_Rect backingOf(const std::string& line) { return {0, 0, int(line.size()) * 4 * kScale + 2 * kScale, 7 * kScale}; }

}  // namespace

void drawPixelText(SDL_Renderer* renderer, const std::string& text, int x, int y, int scale) {
    forEachFontPixel(text, x, y, scale, [&](int px, int py) {
        SDL_Rect r{px, py, scale, scale};
        SDL_RenderFillRect(renderer, &r);
    });
}

void StatsOverlay::noteFrame(double workSeconds) {
    double now = SDL_GetPerformanceCounter() / double(SDL_GetPerformanceFrequency());
    if (windowStart_ < 0) {
        windowStart_ = now;  // the clock starts at the first frame's end
        return;
    }
    ++frames_;
    work_ += workSeconds;
    bool full = now - windowStart_ >= 1.0;
    // Figures over the last full second; before the first one, over the frames so far.
    if (full || !hadFullSecond_) {
        fps_ = now > windowStart_ ? frames_ / (now - windowStart_) : 0;
        frameMs_ = work_ / frames_ * 1000.0;
    }
    if (full) {
        hadFullSecond_ = true;
        windowStart_ = now;
        frames_ = 0;
        work_ = 0;
    }
}

std::string StatsOverlay::text() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f FPS %.2f MS", fps_, frameMs_);
    return buf;
}

void StatsOverlay::draw(SDL_Renderer* renderer) const {
    std::string line = text();
    SDL_Rect backing = backingOf(line);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, kBackingAlpha);
    SDL_RenderFillRect(renderer, &backing);
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    drawPixelText(renderer, line, kScale, kScale, kScale);
}

std::vector<std::uint8_t> StatsOverlay::pixels(int& width, int& height) const {
    std::string line = text();
    SDL_Rect backing = backingOf(line);
    width = backing.w;
    height = backing.h;
    std::vector<std::uint8_t> rgba(std::size_t(width) * height * 4, 0);
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = kBackingAlpha;  // black, premultiplied
    forEachFontPixel(line, kScale, kScale, kScale, [&](int px, int py) {
        for (int y = py; y < py + kScale && y < height; ++y)
            for (int x = px; x < px + kScale && x < width; ++x)
                for (int c = 0; c < 4; ++c) rgba[(std::size_t(y) * width + x) * 4 + c] = 255;
    });
    return rgba;
}

}  // namespace engine::sdl
