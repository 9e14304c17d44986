#include "sound_length.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

double mp3Seconds(const Bytes& b) {
    static const int kRates[3][3] = {{44100, 48000, 32000}, {22050, 24000, 16000}, {11025, 12000, 8000}};
    static const int kKbps[2][15] = {{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
                                     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}};
    std::size_t at = 0;
    if (b.size() >= 10 && b[0] == 'I' && b[1] == 'D' && b[2] == '3')
        at = 10 + ((b[6] & 0x7f) << 21 | (b[7] & 0x7f) << 14 | (b[8] & 0x7f) << 7 | (b[9] & 0x7f));
    double seconds = 0;
    int frames = 0;
    while (at + 4 <= b.size() && b[at] == 0xff && (b[at + 1] & 0xe0) == 0xe0) {
        const int version = (b[at + 1] >> 3) & 3;  // 3: MPEG 1, 2: MPEG 2, 0: MPEG 2.5
        const int layer = (b[at + 1] >> 1) & 3;    // 1: layer III
        const int bitrate = b[at + 2] >> 4, rate = (b[at + 2] >> 2) & 3, padding = (b[at + 2] >> 1) & 1;
        if (version == 1 || layer != 1 || bitrate == 0 || bitrate == 15 || rate == 3) break;
        const bool mpeg1 = version == 3;
        const int hz = kRates[mpeg1 ? 0 : version == 2 ? 1 : 2][rate];
        const int kbps = kKbps[mpeg1 ? 0 : 1][bitrate];
        at += (mpeg1 ? 144000 : 72000) * kbps / hz + padding;
        seconds += (mpeg1 ? 1152.0 : 576.0) / hz;
        ++frames;
    }
    return frames > 0 ? seconds : -1;
}

double oggSeconds(const Bytes& b) {
    static const unsigned char kVorbis[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    std::size_t id = 0;
    while (id + 16 <= b.size() && !std::equal(kVorbis, kVorbis + 7, b.begin() + static_cast<long>(id))) ++id;
    if (id + 16 > b.size()) return -1;
    const std::uint32_t hz = b[id + 12] | b[id + 13] << 8 | b[id + 14] << 16 | std::uint32_t(b[id + 15]) << 24;
    for (std::size_t page = b.size() >= 14 ? b.size() - 14 : 0; page > 0; --page) {
        if (b[page] != 'O' || b[page + 1] != 'g' || b[page + 2] != 'g' || b[page + 3] != 'S') continue;
        std::uint64_t granule = 0;
        for (int i = 7; i >= 0; --i) granule = granule << 8 | b[page + 6 + i];
        return hz > 0 ? static_cast<double>(granule) / hz : -1;
    }
    return -1;
}

}  // namespace

double soundSeconds(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.size() >= 4 && bytes[0] == 'O' && bytes[1] == 'g' && bytes[2] == 'g' && bytes[3] == 'S') return oggSeconds(bytes);
    return mp3Seconds(bytes);
}
