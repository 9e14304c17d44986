// Writes the packed form of every PNG in a folder (see engine/sdl/packed_image.h) into its
// "packed" subfolder, skipping those already newer than their PNG; the same for each language's
// folder in its lang/ subfolder. Run by the build after the asset generator; the desktop reads the
// packed form when it is there and up to date.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/sdl/image_decoder.h"
#include "engine/sdl/packed_image.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc != 2) {
        std::fprintf(stderr, "usage: pixelpack FOLDER\n");
        return 2;
    }
    int written = 0, failed = 0;
    auto packFolder = [&](const fs::path& folder) {
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const fs::path png = it->path();
            if (png.extension() != ".png" || !it->is_regular_file()) continue;
            const std::string packed = engine::sdl::packedPathFor(png.string());
            std::error_code e1, e2;
            if (fs::exists(packed, e1) && fs::last_write_time(packed, e1) >= fs::last_write_time(png, e2) && !e1 && !e2)
                continue;
            engine::sdl::DecodedImage image;
            std::string error;
            if (!engine::sdl::decodeImageFile(png.string(), image) ||
                !engine::sdl::writePackedImage(packed, image, error)) {
                std::fprintf(stderr, "pixelpack: %s: %s\n", png.c_str(), image.error.empty() ? error.c_str() : image.error.c_str());
                ++failed;
                continue;
            }
            ++written;
        }
        if (ec) {
            std::fprintf(stderr, "pixelpack: cannot read %s: %s\n", folder.c_str(), ec.message().c_str());
            ++failed;
        }
    };
    packFolder(argv[1]);
    std::error_code ec;
    for (fs::directory_iterator it(fs::path(argv[1]) / "lang", ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory()) packFolder(it->path());
    if (written) std::printf("pixelpack: packed %d pictures\n", written);
    return failed ? 1 : 0;
}
