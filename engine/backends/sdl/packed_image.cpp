/*
 * Keeps a decoded picture as zstd-compressed strips of rows in a side file of its PNG, and reads
 * it back only while that file is at least as new as the PNG. Writing packs the strips first, then
 * lays out a header, a table of strip sizes and the strips. Reading loads the whole file and turns
 * the sizes into offsets, which unpackStrip uses to expand one strip by itself.
 */
#include "engine/sdl/packed_image.h"

#include <zstd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/sdl/image_decoder.h"

namespace engine::sdl {

namespace {

constexpr char kMagic[4] = {'P', 'P', 'X', '1'};
constexpr int kStripRows = 64;
constexpr int kLevel = 6;  // a few seconds for every picture at build time; decoding speed is the same

// The least significant byte goes first, whatever the machine's own order: 300 becomes 44, 1, 0,
// 0.
void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}

std::uint32_t getU32(const std::vector<std::uint8_t>& in, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= std::uint32_t(in[at + i]) << (8 * i);
    return v;
}

}  // namespace

// images/cat.png gives images/packed/cat.png.ppx; keeping the old extension stops cat.png and
// cat.jpg from sharing a file.
std::string packedPathFor(const std::string& pngPath) {
    const std::filesystem::path p(pngPath);
    return (p.parent_path() / "packed" / (p.filename().string() + ".ppx")).string();
}

bool writePackedImage(const std::string& path, const DecodedImage& image, std::string& error) {
    const std::size_t rowBytes = std::size_t(image.width) * 4;
    // Rounds up so that a short last strip counts: 150 rows make 3 strips, of 64, 64 and 22 rows.
    const int strips = (image.height + kStripRows - 1) / kStripRows;
    std::vector<std::vector<std::uint8_t>> packed(strips);
    for (int k = 0; k < strips; ++k) {
        const int rows = std::min(kStripRows, image.height - k * kStripRows);
        const std::uint8_t* from = image.pixels.get() + std::size_t(k) * kStripRows * rowBytes;
        packed[k].resize(ZSTD_compressBound(rows * rowBytes));
        const std::size_t n = ZSTD_compress(packed[k].data(), packed[k].size(), from, rows * rowBytes, kLevel);
        if (ZSTD_isError(n)) {
            error = ZSTD_getErrorName(n);
            return false;
        }
        packed[k].resize(n);
    }
    std::vector<std::uint8_t> out(kMagic, kMagic + 4);
    for (std::uint32_t v : {std::uint32_t(image.width), std::uint32_t(image.height), std::uint32_t(image.opaque ? 1 : 0),
                            std::uint32_t(kStripRows), std::uint32_t(strips)})
        putU32(out, v);
    for (const auto& s : packed) putU32(out, std::uint32_t(s.size()));
    for (const auto& s : packed) out.insert(out.end(), s.begin(), s.end());

    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // The block below closes the .part file before the rename, so a reader finds no half-written
    // file under the final name.
    const std::string part = path + ".part";
    {
        std::ofstream file(part, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
        if (!file) {
            error = "cannot write " + part;
            return false;
        }
    }
    if (std::rename(part.c_str(), path.c_str()) != 0) {
        error = "cannot rename " + part + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

namespace {
// A missing file on either side sets its error code and counts as out of date; equal times count
// as current.
bool upToDate(const std::string& path, const std::string& pngPath) {
    namespace fs = std::filesystem;
    std::error_code ec1, ec2;
    const auto packedTime = fs::last_write_time(path, ec1);
    const auto pngTime = fs::last_write_time(pngPath, ec2);
    return !ec1 && !ec2 && packedTime >= pngTime;
}

bool readPacked(const std::string& pngPath, PackedImage& out) {
    const std::string path = packedPathFor(pngPath);
    if (!upToDate(path, pngPath)) return false;
    std::ifstream file(path, std::ios::binary);
    out.bytes.assign(std::istreambuf_iterator<char>(file), {});
    const auto& b = out.bytes;
    // Four magic bytes and five numbers, 24 bytes in all; with 3 strips the size table ends at
    // byte 36, where the first strip starts.
    constexpr std::size_t kHeader = 4 + 5 * 4;
    if (b.size() < kHeader || std::memcmp(b.data(), kMagic, 4) != 0) return false;
    out.width = int(getU32(b, 4));
    out.height = int(getU32(b, 8));
    out.opaque = (getU32(b, 12) & 1) != 0;
    out.stripRows = int(getU32(b, 16));
    const std::uint32_t strips = getU32(b, 20);
    // The strip height comes from the file and need not be kStripRows, but the stored count must
    // agree with it and the picture's height.
    if (out.width <= 0 || out.height <= 0 || out.width > 16384 || out.height > 16384 || out.stripRows <= 0 ||
        strips != std::uint32_t((out.height + out.stripRows - 1) / out.stripRows) || b.size() < kHeader + 4 * strips)
        return false;
    std::size_t at = kHeader + 4 * std::size_t(strips);
    out.stripOffset.clear();
    out.stripSize.clear();
    // Each strip starts where the one before ends: sizes 100, 80 and 30 give offsets 36, 136 and
    // 216. One that reaches past the end rejects the file.
    for (std::uint32_t k = 0; k < strips; ++k) {
        const std::size_t size = getU32(b, kHeader + 4 * k);
        if (at + size > b.size()) return false;
        out.stripOffset.push_back(at);
        out.stripSize.push_back(size);
        at += size;
    }
    return true;
}

}  // namespace

bool readPackedSize(const std::string& pngPath, int& width, int& height) {
    const std::string path = packedPathFor(pngPath);
    if (!upToDate(path, pngPath)) return false;
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> head(12);
    if (!file.read(reinterpret_cast<char*>(head.data()), 12) || std::memcmp(head.data(), kMagic, 4) != 0) return false;
    width = int(getU32(head, 4));
    height = int(getU32(head, 8));
    return width > 0 && height > 0 && width <= 16384 && height <= 16384;
}

// A rejected file may have left its bytes and some offsets in `out`, so that is emptied before
// returning false.
bool readPackedFor(const std::string& pngPath, PackedImage& out) {
    if (readPacked(pngPath, out)) return true;
    out = PackedImage{};
    return false;
}

// `pixels` is the start of the whole picture's buffer. Strip k writes only its own rows (with
// 64-row strips, strip 2 starts at row 128), so strips can be expanded in any order.
bool unpackStrip(const PackedImage& image, int k, std::uint8_t* pixels) {
    const std::size_t rowBytes = std::size_t(image.width) * 4;
    const int rows = std::min(image.stripRows, image.height - k * image.stripRows);
    const std::size_t want = std::size_t(rows) * rowBytes;
    const std::size_t n = ZSTD_decompress(pixels + std::size_t(k) * image.stripRows * rowBytes, want,
                                          image.bytes.data() + image.stripOffset[k], image.stripSize[k]);
    return !ZSTD_isError(n) && n == want;
}

}  // namespace engine::sdl
