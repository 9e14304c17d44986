/*
 * Turns recorded player input into text and back, and replays it. Parsing fills an InputScript,
 * whose events InputPlayback hands to the director's input queue; replay goes by frame number
 * alone and does not consult the recorded times. In the other direction InputScriptWriter formats
 * each event as one line. Both directions share one table of event words, so they agree on
 * spelling and on which events carry a touch. A writer expects open, then write for each event,
 * then finish, which adds the end line.
 */
#include "engine/input_script.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/log.h"

namespace engine {

namespace {

// isTouch decides, for writing and parsing alike, whether a touch id, x and y follow the event
// word.
struct EventName {
    InputEvent::Type type;
    const char* name;
    bool isTouch;
};
constexpr EventName kEventNames[] = {
    {InputEvent::Type::TouchDown, "down", true},     {InputEvent::Type::TouchMove, "move", true},
    {InputEvent::Type::TouchUp, "up", true},         {InputEvent::Type::TouchCancel, "cancel", true},
    {InputEvent::Type::BackKey, "back", false},      {InputEvent::Type::Background, "background", false},
    {InputEvent::Type::Foreground, "foreground", false},
};

const EventName* findEvent(const std::string& name) {
    for (const auto& e : kEventNames)
        if (name == e.name) return &e;
    return nullptr;
}

// The result is a reference, so a type that is not in the table falls back to the first row.
const EventName& eventName(InputEvent::Type type) {
    for (const auto& e : kEventNames)
        if (e.type == type) return e;
    return kEventNames[0];
}

// Shortest text that reads back as the same float (touch positions are mostly whole pixels).
std::string formatNumber(double v, int maxDecimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", maxDecimals, v);
    std::string s = buf;
    // Zeros are trimmed only after a decimal point, so a plain "100" keeps its zeros. "12.50"
    // becomes "12.5", and "12.00" becomes "12." and then "12".
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    // A tiny negative such as -0.001 with two decimals prints as "-0.00" and is trimmed to "-0".
    return s == "-0" ? "0" : s;
}

bool finite(double v) { return std::isfinite(v); }

}  // namespace

std::string formatInput(const TimedInput& input) {
    const EventName& e = eventName(input.event.type);
    std::string line = std::to_string(input.frame) + " " + formatNumber(input.time, 3) + " " + e.name;
    if (e.isTouch) {
        line += " " + std::to_string(input.event.touchId) + " " + formatNumber(input.event.location.x, 2) + " " +
                formatNumber(input.event.location.y, 2);
    }
    return line;
}

// Whatever `script` held is replaced. On failure it is left empty and `error` names the line; on
// success `error` is not touched.
bool parseInputScript(std::istream& in, InputScript& script, std::string& error) {
    script = InputScript{};
    std::string line;
    int lineNo = 0;
    bool ended = false;
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(lineNo) + ": " + what;
        script = InputScript{};
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        // Lines left blank once the comment is cut are skipped but still counted, so error
        // messages give the line number in the file.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string first;
        if (!(words >> first)) continue;
        if (ended) return fail("nothing may follow the end line");
        std::string extra;
        if (first == "window") {
            if (!script.events.empty()) return fail("the window line must come before the events");
            float w = 0, h = 0;
            if (!(words >> w >> h) || !(w > 0) || !(h > 0) || (words >> extra))
                return fail("expected 'window <width> <height>' with positive sizes");
            script.window = {w, h};
            continue;
        }
        TimedInput input;
        std::string name;
        std::istringstream frameWord(first);
        // The eof check makes the whole word count: "12x" would otherwise pass as 12, and "3.5" as
        // 3.
        if (!(frameWord >> input.frame) || !frameWord.eof() || input.frame < 0)
            return fail("expected a frame number (a whole number from 0), found '" + first + "'");
        if (!(words >> input.time) || !finite(input.time) || !(words >> name))
            return fail("expected '<frame> <time> <event>'");
        // Several events may share a frame, but frames may not go back, since queueDue stops at
        // the first event that is not due yet. The end line is held to the same rule.
        long previous = script.events.empty() ? 0 : script.events.back().frame;
        if (input.frame < previous) return fail("frame " + std::to_string(input.frame) + " comes after frame " +
                                                std::to_string(previous));
        if (name == "end") {
            if (words >> extra) return fail("unexpected '" + extra + "' after end");
            script.endFrame = input.frame;
            ended = true;
            continue;
        }
        const EventName* e = findEvent(name);
        if (!e) return fail("unknown event '" + name + "'");
        input.event.type = e->type;
        if (e->isTouch) {
            float x = 0, y = 0;
            if (!(words >> input.event.touchId >> x >> y) || !finite(x) || !finite(y))
                return fail("expected '" + name + " <touch-id> <x> <y>'");
            input.event.location = {x, y};
        }
        if (words >> extra) return fail("unexpected '" + extra + "' after the event");
        script.events.push_back(input);
    }
    // Without an end line the script ends at its last event's frame, or at 0 when it has no
    // events.
    if (!ended) script.endFrame = script.events.empty() ? 0 : script.events.back().frame;
    return true;
}

bool loadInputScript(const std::string& path, InputScript& script) {
    std::ifstream in(path);
    if (!in) {
        logError("input", "cannot read the input script " + path + ": " + std::strerror(errno));
        script = InputScript{};
        return false;
    }
    std::string error;
    if (!parseInputScript(in, script, error)) {
        logError("input", path + ": " + error);
        return false;
    }
    return true;
}

InputScriptWriter::~InputScriptWriter() {
    if (file_) std::fclose(file_);
}

bool InputScriptWriter::open(const std::string& path, Size window) {
    if (file_) std::fclose(file_);
    file_ = std::fopen(path.c_str(), "w");
    path_ = path;
    if (!file_) {
        logError("input", "cannot write the recording " + path + ": " + std::strerror(errno));
        return false;
    }
    writeLine("# picture-puzzles input: <frame> <time> <event> [<touch-id> <x> <y>], window pixels");
    writeLine("window " + formatNumber(window.width, 2) + " " + formatNumber(window.height, 2));
    // Either header line may have failed, in which case writeLine has already closed the file and
    // cleared the pointer.
    return file_ != nullptr;
}

void InputScriptWriter::write(const TimedInput& input) { writeLine(formatInput(input)); }

void InputScriptWriter::finish(long frame, double time) {
    writeLine(std::to_string(frame) + " " + formatNumber(time, 3) + " end");
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

// Each line is flushed, so the recording is complete up to the last event even if the program
// dies. The first failure closes the file, and later calls do nothing, so the error is logged
// once.
void InputScriptWriter::writeLine(const std::string& line) {
    if (!file_) return;
    if (std::fprintf(file_, "%s\n", line.c_str()) < 0 || std::fflush(file_) != 0) {
        logError("input", "writing the recording " + path_ + " failed: " + std::strerror(errno));
        std::fclose(file_);
        file_ = nullptr;
    }
}

// Takes in events of earlier frames as well, so a skipped frame number loses nothing; next_ only
// moves forward, so no event is queued twice.
void InputPlayback::queueDue(long frame) {
    while (next_ < script_.events.size() && script_.events[next_].frame <= frame)
        Director::instance().queueInput(script_.events[next_++].event);
}

// Events are queued before their frame runs, so that frame can act on them. The result is the
// number of frames run.
long replayInputScript(const InputScript& script, const std::function<void()>& runFrame) {
    InputPlayback playback(script);
    long frame = 0;
    while (!playback.finished(frame)) {
        playback.queueDue(frame);
        runFrame();
        ++frame;
    }
    return frame;
}

}  // namespace engine
