// The desktop front end of the game: a window (or an offscreen surface) on SDL2.

#include <malloc.h>

#include <cstdio>

#include "frame_stats.h"
#include "options.h"
#include "session.h"

int main(int argc, char** argv) {
    desktop::markProgramStart();
    // Pictures come and go by the megabyte: a fixed threshold keeps every large buffer in its own
    // mapping, handed back to the system when freed, so memory stays flat from level to level.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    desktop::Options options;
    std::string error;
    if (!desktop::parseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "picture-puzzles: %s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(desktop::usage(), stdout);
        return 0;
    }
    return desktop::runSession(options);
}
