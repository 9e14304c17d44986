#pragma once
// Pixel probes for the desktop tests: what a page should show at a point, worked out from the
// generated pictures and where the page places them, compared with what was drawn.

#include <cstdint>
#include <string>
#include <vector>

namespace probe {

struct Rgb {
    int r = 0, g = 0, b = 0;
};
std::string toString(Rgb c);

/// Writes a PNG whose columns [x0, x1) have one colour each (ARGB, as {x1, colour}); `foot`, when
/// not 0, colours the bottom quarter (so up and down can be told apart); with `alpha` false the
/// PNG has no alpha channel. False when the file could not be written.
bool writeBands(const std::string& path, int w, int h, const std::vector<std::pair<int, std::uint32_t>>& bands,
                std::uint32_t foot = 0, bool alpha = true);
/// Writes `dir`/atlas.plist: frames "left.png" and "right.png", squares of `side` pixels side by
/// side in "atlas.png".
void writeTwoFrameAtlas(const std::string& dir, int side);

/// A picture read from a PNG (RGBA).
class Picture {
public:
    bool load(const std::string& path);
    int width() const { return width_; }
    int height() const { return height_; }
    /// Straight (not premultiplied) RGBA of pixel (x, y), row 0 at the top.
    void at(int x, int y, Rgb& colour, int& alpha) const;
    const std::string& error() const { return error_; }

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> rgba_;
    std::string error_;
};

/// A picture as a page draws it: centred on a design point of the 800 × 480 space, scaled.
struct Placed {
    const Picture* picture;
    float designX, designY;
    float scaleX, scaleY;
};

/// A page: its pictures from the bottom up, drawn into a window of the given size (pixels).
struct Page {
    std::vector<Placed> layers;
    int windowWidth = 800, windowHeight = 480;
    /// The colour expected at view pixel (x, y) (origin top-left), over black.
    Rgb expectedAt(int x, int y) const;
};

/// Something to read pixels of a drawn frame from (a screenshot file, a window).
struct Frame {
    virtual ~Frame() = default;
    virtual Rgb at(int x, int y) const = 0;
};

/// True when the frame shows `page` at view pixel (x, y): the drawn colour is within `tolerance`
/// of the expected one at that pixel or a neighbour (scaling may round a pixel either way).
/// `detail` says what was seen and what was expected.
bool shows(const Frame& frame, const Page& page, int x, int y, std::string& detail, int tolerance = 12);

/// Another frame seen shifted: at(x, y) reads (x + dx, y + dy) there.
class ShiftedFrame : public Frame {
public:
    ShiftedFrame(const Frame& frame, int dx, int dy) : frame_(frame), dx_(dx), dy_(dy) {}
    Rgb at(int x, int y) const override { return frame_.at(x + dx_, y + dy_); }

private:
    const Frame& frame_;
    int dx_, dy_;
};

/// A screenshot PNG as a frame.
class PictureFrame : public Frame {
public:
    explicit PictureFrame(const Picture& picture) : picture_(picture) {}
    Rgb at(int x, int y) const override;

private:
    const Picture& picture_;
};

/// Two renderers' pictures of one frame compared where it cannot depend on filtering: at grid
/// points (every `step` pixels) where `reference` is flat over a 5 × 5 neighbourhood (every channel
/// within `flatness`), `frame` must show the same colour within `tolerance`.
struct FlatComparison {
    int probes = 0;
    int misses = 0;
    std::string examples;  // the first few misses, as "(x,y) reference ... frame ..."
    /// Linear filtering keeps a one-pixel detail that nearest sampling drops when a picture is
    /// shrunk, so a few isolated probes may see it; a wrong transform or blend moves thousands.
    bool alike(int minimumProbes) const { return probes >= minimumProbes && misses * 500 <= probes; }
};
FlatComparison compareAtFlatPoints(const Frame& reference, const Frame& frame, int width, int height, int step = 5,
                                   int flatness = 6, int tolerance = 6);

}  // namespace probe
