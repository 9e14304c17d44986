// The atlas frame-list reader on any bytes: it never crashes, and a list it accepts has at least
// one frame, each with a finite rectangle of a size of zero or more.
#include <cmath>
#include <cstdint>
#include <string>

#include "check.h"
#include "frame_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::FrameList list;
    std::string error;
    if (!engine::parseFrameList(reinterpret_cast<const char*>(data), size, list, error)) {
        FUZZ_CHECK(!error.empty() && list.frames.empty());
        return 0;
    }
    FUZZ_CHECK(!list.frames.empty());
    for (const engine::FrameListEntry& f : list.frames) {
        FUZZ_CHECK(std::isfinite(f.rect.origin.x) && std::isfinite(f.rect.origin.y));
        FUZZ_CHECK(std::isfinite(f.rect.size.width) && f.rect.size.width >= 0);
        FUZZ_CHECK(std::isfinite(f.rect.size.height) && f.rect.size.height >= 0);
        FUZZ_CHECK(std::isfinite(f.originalSize.width) && f.originalSize.width >= 0);
        FUZZ_CHECK(std::isfinite(f.originalSize.height) && f.originalSize.height >= 0);
    }
    return 0;
}
