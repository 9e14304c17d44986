#pragma once
// The --stats-file record: one line per frame, so a run can be plotted and summed up afterwards
// (scripts/frame-plot), and the time from the start of main() to the first frame on screen.

#include <chrono>
#include <cstdio>
#include <string>

namespace desktop {

using Clock = std::chrono::steady_clock;

/// Called first thing in main(): the moment the program's own code starts.
void markProgramStart();
/// That moment (the first call of this function when markProgramStart was never called).
Clock::time_point programStart();

/// The process's resident set now and at its peak, in KiB (0 when the system does not say).
struct Memory {
    long residentKb = 0;
    long peakKb = 0;
};
Memory memoryNow();

struct FrameRecord {
    long frame = 0;
    double gameSeconds = 0;
    double workMs = 0;     // the frame's work: input, update, drawing, presenting, finishing pictures
    int picturesDrawn = 0;
    std::string page;      // what is on show: "title", "select", "level12", ...
};

class FrameStatsFile {
public:
    FrameStatsFile() = default;
    ~FrameStatsFile();
    FrameStatsFile(const FrameStatsFile&) = delete;
    FrameStatsFile& operator=(const FrameStatsFile&) = delete;

    /// Opens (truncates) `path` and writes the column header; false with a message on failure.
    bool open(const std::string& path);
    bool isOpen() const { return file_ != nullptr; }
    void write(const FrameRecord& record);
    /// Notes when the first frame was on screen (a comment line: after main in ms, and both
    /// moments on the monotonic clock, in ns, so a launcher can add the time before main).
    void firstFrameShown(Clock::time_point shown);

private:
    std::FILE* file_ = nullptr;
};

/// Milliseconds from the start of main() to `t`.
double msSinceStart(Clock::time_point t);

}  // namespace desktop
