#pragma once
// The packed form of a picture that the build writes beside each PNG: its pixels already in the
// texture layout, in strips of rows each compressed on its own (zstd). It is smaller than the PNG
// here, decodes about ten times faster, and its strips decode side by side.
//
//   "PPX1", width, height, flags (1: opaque), rows per strip, strips (little-endian u32 each),
//   then each strip's compressed size (u32), then the strips.

#include <cstdint>
#include <string>
#include <vector>

namespace engine::sdl {

struct DecodedImage;

/// resources/Level1_bg.png -> resources/packed/Level1_bg.png.ppx
std::string packedPathFor(const std::string& pngPath);

/// Writes `image` packed to `path` (through a temporary file); false with `error` set.
bool writePackedImage(const std::string& path, const DecodedImage& image, std::string& error);

/// A packed file read whole, its header checked.
struct PackedImage {
    int width = 0;
    int height = 0;
    bool opaque = false;
    int stripRows = 0;
    std::vector<std::uint8_t> bytes;          // the whole file
    std::vector<std::size_t> stripOffset;     // into bytes
    std::vector<std::size_t> stripSize;
    int strips() const { return int(stripSize.size()); }
};

/// The size in the header of the packed form of `pngPath`, when there is one no older than the
/// PNG (a few bytes read: the rest is read by readPackedFor, off the main thread).
bool readPackedSize(const std::string& pngPath, int& width, int& height);

/// Reads the packed form of `pngPath` when there is one no older than the PNG; false otherwise
/// (no packed file, an older one, or a damaged header: the PNG is read instead).
bool readPackedFor(const std::string& pngPath, PackedImage& out);

/// Decompresses strip `k` into `pixels` (width × height × 4 bytes); false when it is damaged.
bool unpackStrip(const PackedImage& image, int k, std::uint8_t* pixels);

}  // namespace engine::sdl
