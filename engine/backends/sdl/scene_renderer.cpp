#include "scene_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "sdl_image.h"

namespace engine::sdl {

namespace {

constexpr double kRadiansToDegrees = 180.0 / 3.14159265358979323846;

// Pictures without an alpha channel are copied, not blended, unless they are being faded; the
// alpha modulation is touched only when it changes.
void setAlpha(SDL_Texture* texture, std::uint8_t alpha) {
    Uint32 format = 0;
    SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
    SDL_BlendMode wanted = (SDL_ISPIXELFORMAT_ALPHA(format) || alpha < 255) ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    SDL_BlendMode mode;
    if (SDL_GetTextureBlendMode(texture, &mode) == 0 && mode != wanted) SDL_SetTextureBlendMode(texture, wanted);
    Uint8 current = 255;
    if (SDL_GetTextureAlphaMod(texture, &current) == 0 && current != alpha) SDL_SetTextureAlphaMod(texture, alpha);
}

// SDL draws a rectangle turned about its centre: split the item's transform into a centre, a
// size, an angle and a vertical flip (a skew, which the game never makes, is dropped).
bool drawItem(SDL_Renderer* renderer, const DrawItem& item, int outputHeight) {
    auto* texture = static_cast<SDL_Texture*>(static_cast<SdlImage*>(item.texture->handle())->texture());
    if (!texture) return false;
    const Affine& t = item.transform;
    const float w = item.size.width, h = item.size.height;
    Vec2 centre = t.apply({w / 2, h / 2});
    float cx = centre.x, cy = float(outputHeight) - centre.y;
    float ux = t.a * w, uy = -t.b * w;   // along the image's rows, on screen
    float vx = -t.c * h, vy = t.d * h;   // down the image's columns, on screen
    float width = std::hypot(ux, uy), height = std::hypot(vx, vy);
    if (width < 0.01f || height < 0.01f) return false;
    double radians = std::atan2(uy, ux);
    // After turning, the image's "down" must point along (-sin, cos); the other way is a flip.
    bool flip = (-std::sin(radians) * vx + std::cos(radians) * vy) < 0;
    double angle = radians * kRadiansToDegrees;

    setAlpha(texture, item.opacity);
    SDL_Rect source{int(std::lround(item.source.origin.x)), int(std::lround(item.source.origin.y)),
                    int(std::lround(item.source.size.width)), int(std::lround(item.source.size.height))};
    SDL_FRect dst{cx - width / 2, cy - height / 2, width, height};
    // Unturned pictures take the plain copy, much cheaper in the software renderer.
    if (std::fabs(angle) < 0.001 && !flip) return SDL_RenderCopyF(renderer, texture, &source, &dst) == 0;
    SDL_FPoint pivot{width / 2, height / 2};
    return SDL_RenderCopyExF(renderer, texture, &source, &dst, angle, &pivot,
                             flip ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE) == 0;
}

}  // namespace

int drawItems(SDL_Renderer* renderer, const std::vector<DrawItem>& items, int outputHeight) {
    int drawn = 0;
    for (const DrawItem& item : items) drawn += drawItem(renderer, item, outputHeight) ? 1 : 0;
    return drawn;
}

}  // namespace engine::sdl
