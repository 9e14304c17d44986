/*
 * Works out what colour a page should have at a pixel and compares that with a drawn frame.
 * Picture holds decoded RGBA bytes, Page::expectedAt blends its layers from them, and shows() sets
 * the result against a Frame. compareAtFlatPoints needs no page and compares two frames with each
 * other. The remaining functions write the small test images and the atlas description that such
 * checks draw from.
 */
#include "probe.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <fstream>

namespace probe {

std::string toString(Rgb c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

bool writeBands(const std::string& path, int w, int h, const std::vector<std::pair<int, std::uint32_t>>& bands,
                std::uint32_t foot, bool alpha) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    int x0 = 0;
    // Each band starts where the previous one ended, so the x1 values must ascend: {20, red}, {40,
    // blue} fills columns 0 to 19 and 20 to 39. Columns past the last x1 stay transparent, as SDL
    // zeroes a new surface.
    for (auto [x1, colour] : bands) {
        SDL_Rect r{x0, 0, x1 - x0, h};
        SDL_FillRect(s, &r, colour);
        x0 = x1;
    }
    if (foot) {
        // The height is the remainder rather than h / 4, so the strip reaches the last row
        // whatever the rounding: h = 10 starts at row 7 and is 3 rows high.
        SDL_Rect r{0, h * 3 / 4, w, h - h * 3 / 4};
        SDL_FillRect(s, &r, foot);
    }
    if (!alpha) {
        // The conversion makes a new surface, so the old one is freed here and s takes over the
        // new one for the save below.
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
        SDL_FreeSurface(s);
        s = rgb;
        if (!s) return false;
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// The second frame starts at x = side; with side 10 the rectangles are {{0,0},{10,10}} and
// {{10,0},{10,10}}. Only the plist is written, so the caller supplies an atlas.png at least 2 *
// side wide.
void writeTwoFrameAtlas(const std::string& dir, int side) {
    const std::string n = std::to_string(side);
    std::ofstream(dir + "/atlas.plist") << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>left.png</key><dict><key>frame</key><string>{{0,0},{)" + n + "," + n + R"(}}</string></dict>
    <key>right.png</key><dict><key>frame</key><string>{{)" + n + ",0},{" + n + "," + n + R"(}}</string></dict>
  </dict>
  <key>metadata</key><dict><key>textureFileName</key><string>atlas.png</string></dict>
</dict></plist>
)";
}

bool Picture::load(const std::string& path) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) {
        error_ = "cannot read " + path + ": " + IMG_GetError();
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!rgba) {
        error_ = "cannot convert " + path;
        return false;
    }
    width_ = rgba->w;
    height_ = rgba->h;
    rgba_.resize(std::size_t(width_) * height_ * 4);
    // Copied row by row because a surface's pitch may include padding, while rgba_ is packed at
    // exactly width * 4 bytes per row.
    for (int y = 0; y < height_; ++y)
        std::memcpy(&rgba_[std::size_t(y) * width_ * 4], static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    std::size_t(width_) * 4);
    SDL_FreeSurface(rgba);
    return true;
}

// Does no bounds check; callers must keep x and y inside the picture, as expectedAt and
// PictureFrame::at do.
void Picture::at(int x, int y, Rgb& colour, int& alpha) const {
    const std::uint8_t* p = &rgba_[(std::size_t(y) * width_ + x) * 4];
    colour = {p[0], p[1], p[2]};
    alpha = p[3];
}

Rgb Page::expectedAt(int x, int y) const {
    float r = 0, g = 0, b = 0;
    // Samples at the pixel's centre, so that flooring below picks the source pixel under it
    // instead of landing on an edge.
    float px = x + 0.5f, py = y + 0.5f;
    float designScaleX = windowWidth / 800.0f, designScaleY = windowHeight / 480.0f;
    for (const Placed& layer : layers) {
        const Picture& pic = *layer.picture;
        float w = pic.width() * layer.scaleX, h = pic.height() * layer.scaleY;
        float left = layer.designX * designScaleX - w / 2;
        // Design y grows upwards and view y downwards, hence the subtraction. A picture 50 high at
        // design y 160, unscaled in a 480 high window, has its top at 480 - 160 - 25 = 295.
        float top = (windowHeight - layer.designY * designScaleY) - h / 2;
        // Floor, not a plain cast: a cast would turn -0.4 into 0 and make the picture one pixel
        // too wide on its left and top.
        int u = int(std::floor((px - left) / layer.scaleX));
        int v = int(std::floor((py - top) / layer.scaleY));
        if (u < 0 || v < 0 || u >= pic.width() || v >= pic.height()) continue;
        Rgb c;
        int alpha = 0;
        pic.at(u, v, c, alpha);
        float a = alpha / 255.0f;
        // Source-over blending on whatever lies below, starting from black. Half-transparent white
        // (alpha 128) over pure red gives about (255, 128, 128).
        r = c.r * a + r * (1 - a);
        g = c.g * a + g * (1 - a);
        b = c.b * a + b * (1 - a);
    }
    return {int(std::lround(r)), int(std::lround(g)), int(std::lround(b))};
}

// Reads the frame once and varies only the expected point over a 3 × 3 block, keeping the closest
// match. The distance is the largest difference in a single channel, not a sum. detail is filled
// in on success too.
bool shows(const Frame& frame, const Page& page, int x, int y, std::string& detail, int tolerance) {
    Rgb seen = frame.at(x, y);
    Rgb nearest{};
    int best = 1 << 30;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            Rgb want = page.expectedAt(x + dx, y + dy);
            int d = std::max({std::abs(want.r - seen.r), std::abs(want.g - seen.g), std::abs(want.b - seen.b)});
            if (d < best) {
                best = d;
                nearest = want;
            }
        }
    detail = "at (" + std::to_string(x) + "," + std::to_string(y) + ") saw " + toString(seen) + ", expected " +
             toString(nearest);
    return best <= tolerance;
}

Rgb PictureFrame::at(int x, int y) const {
    Rgb c;
    int alpha = 0;
    // Points outside the picture read as black, the default Rgb, which is also what expectedAt
    // gives where no layer lies.
    if (x < 0 || y < 0 || x >= picture_.width() || y >= picture_.height()) return c;
    picture_.at(x, y, c, alpha);
    return c;
}

FlatComparison compareAtFlatPoints(const Frame& reference, const Frame& frame, int width, int height, int step,
                                   int flatness, int tolerance) {
    auto distance = [](Rgb a, Rgb b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); };
    FlatComparison result;
    // The margin of 2 keeps the 5 × 5 neighbourhood inside the frame. At 800 × 480 with step 5, x
    // runs 2 to 797 and y 2 to 477, so there are at most 160 * 96 = 15360 probes.
    for (int y = 2; y < height - 2; y += step)
        for (int x = 2; x < width - 2; x += step) {
            const Rgb centre = reference.at(x, y);
            bool flat = true;
            for (int dy = -2; dy <= 2 && flat; ++dy)
                for (int dx = -2; dx <= 2 && flat; ++dx) flat = distance(reference.at(x + dx, y + dy), centre) <= flatness;
            // Only flat points count as probes, so a busy reference lowers the count; alike()
            // therefore asks for a minimum.
            if (!flat) continue;
            ++result.probes;
            const Rgb seen = frame.at(x, y);
            if (distance(seen, centre) <= tolerance) continue;
            // Every miss is counted, but only the first eight are described, to keep the failure
            // message short.
            if (++result.misses <= 8)
                result.examples += " (" + std::to_string(x) + "," + std::to_string(y) + ") reference " +
                                   toString(centre) + " frame " + toString(seen);
        }
    return result;
}

}  // namespace probe
