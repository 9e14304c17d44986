#pragma once
// The statistics overlay (frame rate and frame time) drawn in the top-left corner with a tiny
// built-in pixel font, so it needs no font file.

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Renderer;

namespace engine::sdl {

class StatsOverlay {
public:
    /// Adds one frame: `workSeconds` is the time the frame's update and drawing took.
    void noteFrame(double workSeconds);
    /// Frames per second over the last full second of wall time (over the frames so far before one
    /// has passed).
    double framesPerSecond() const { return fps_; }
    /// Average work time per frame over the same second, in milliseconds.
    double frameMilliseconds() const { return frameMs_; }
    /// The text the overlay shows, e.g. "60.0 FPS 2.31 MS".
    std::string text() const;
    void draw(SDL_Renderer* renderer) const;
    /// The same overlay as premultiplied RGBA rows, top row first, for a renderer that draws
    /// textures only.
    std::vector<std::uint8_t> pixels(int& width, int& height) const;

private:
    double windowStart_ = -1;
    bool hadFullSecond_ = false;
    int frames_ = 0;
    double work_ = 0;
    double fps_ = 0;
    double frameMs_ = 0;
};

/// Draws `text` (digits, '.', ' ', 'F', 'M', 'P', 'S'; other characters are blanks) with its top-left corner at (x, y), each
/// font pixel `scale` screen pixels, in the current draw colour.
void drawPixelText(SDL_Renderer* renderer, const std::string& text, int x, int y, int scale);

}  // namespace engine::sdl
