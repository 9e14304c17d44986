/*
 * Writes a text record of a run: one line per frame, plus a comment line for the first frame
 * shown. Times count from a single start moment that markProgramStart sets, and memory is sampled
 * as each frame line is written. Until open succeeds, both writing methods return without doing
 * anything.
 */
#include "frame_stats.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cinttypes>
#include <cstring>

namespace desktop {

namespace {
Clock::time_point& startMoment() {
    // Initialised by whichever call comes first; markProgramStart then overwrites it, so a late
    // call would shift every later reading.
    static Clock::time_point start = Clock::now();
    return start;
}

std::int64_t monotonicNs(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}
}  // namespace

void markProgramStart() { startMoment() = Clock::now(); }
Clock::time_point programStart() { return startMoment(); }

double msSinceStart(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(t - programStart()).count();
}

Memory memoryNow() {
    Memory m;
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0) m.peakKb = usage.ru_maxrss;
    // statm: sizes in pages; the second field is what is resident.
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        long total = 0, resident = 0;
        // Pages times KiB per page: with 4096-byte pages the factor is 4, so 250 resident pages
        // give 1000 KiB.
        if (std::fscanf(f, "%ld %ld", &total, &resident) == 2) m.residentKb = resident * (sysconf(_SC_PAGESIZE) / 1024);
        std::fclose(f);
    }
    return m;
}

FrameStatsFile::~FrameStatsFile() {
    if (file_) std::fclose(file_);
}

bool FrameStatsFile::open(const std::string& path) {
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        std::fprintf(stderr, "picture-puzzles: cannot write the stats file %s: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    std::fputs("# picture-puzzles frame stats: frame game_s frame_ms drawn page rss_kb peak_rss_kb\n", file_);
    return true;
}

void FrameStatsFile::write(const FrameRecord& r) {
    if (!file_) return;
    const Memory m = memoryNow();
    // An empty page name is written as "-", so a line split at spaces keeps its seven columns.
    std::fprintf(file_, "%ld %.4f %.3f %d %s %ld %ld\n", r.frame, r.gameSeconds, r.workMs, r.picturesDrawn,
                 r.page.empty() ? "-" : r.page.c_str(), m.residentKb, m.peakKb);
}

void FrameStatsFile::firstFrameShown(Clock::time_point shown) {
    if (!file_) return;
    std::fprintf(file_, "# first_frame after_main_ms=%.3f main_ns=%" PRId64 " shown_ns=%" PRId64 "\n",
                 msSinceStart(shown), monotonicNs(programStart()), monotonicNs(shown));
    // Flushed at once, so the line can be read while the program is still running.
    std::fflush(file_);
}

}  // namespace desktop
