#pragma once
// Recorded input: the plain text format written by the desktop's --record and read by --replay
// and by headless tests, so a recorded session can be played again frame for frame.
//
// One item a line; '#' starts a comment, blank lines are ignored:
//   window <width> <height>             window size the touches were recorded in (optional, first)
//   <frame> <time> down|move|up|cancel <touch-id> <x> <y>
//   <frame> <time> back|background|foreground
//   <frame> <time> end                  the recording stopped here (optional, last)
// <frame> is the number of frames run before the event is dispatched (the event is queued just
// before frame <frame> + 1 runs); it is what replay follows. <time> is the same moment in seconds of
// game time, for the reader. Touch positions are window pixels, origin top-left.

#include <cstdio>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/types.h"

namespace engine {

/// One input event and the frame it belongs to.
struct TimedInput {
    long frame = 0;
    double time = 0;
    InputEvent event;
};

struct InputScript {
    /// Window size the script was recorded in; 0 × 0 when the file does not say.
    Size window;
    /// Events in frame order (frames never decrease).
    std::vector<TimedInput> events;
    /// The frame the recording ended at (its "end" line), else the last event's frame.
    long endFrame = 0;
};

/// Parses a script; on a malformed line returns false, leaves `script` empty and sets `error`
/// to "line N: what".
bool parseInputScript(std::istream& in, InputScript& script, std::string& error);
/// Reads a script file; on failure logs one clear message and returns false.
bool loadInputScript(const std::string& path, InputScript& script);

/// The line (without newline) that stands for `input`.
std::string formatInput(const TimedInput& input);

/// Writes events as they happen, one flushed line each, so a session that crashes keeps its input.
class InputScriptWriter {
public:
    InputScriptWriter() = default;
    ~InputScriptWriter();
    InputScriptWriter(const InputScriptWriter&) = delete;
    InputScriptWriter& operator=(const InputScriptWriter&) = delete;

    /// Creates (truncates) the file and writes the header; false with a message when it cannot.
    bool open(const std::string& path, Size window);
    bool isOpen() const { return file_ != nullptr; }
    void write(const TimedInput& input);
    /// Writes the "end" line and closes the file.
    void finish(long frame, double time);

private:
    void writeLine(const std::string& line);
    std::FILE* file_ = nullptr;
    std::string path_;
};

/// Feeds a script to the director frame by frame.
class InputPlayback {
public:
    explicit InputPlayback(InputScript script) : script_(std::move(script)) {}
    /// Queues every event whose frame is at most `frame` and was not queued yet.
    void queueDue(long frame);
    /// True once `frame` frames have run and the script has nothing left to do.
    bool finished(long frame) const { return next_ >= script_.events.size() && frame >= script_.endFrame; }
    const InputScript& script() const { return script_; }

private:
    InputScript script_;
    std::size_t next_ = 0;
};

/// Plays a whole script: before each frame queues its events, then calls runFrame() (which runs
/// one frame), until the script's end frame. Returns the number of frames run.
long replayInputScript(const InputScript& script, const std::function<void()>& runFrame);

}  // namespace engine
