// The input-recording reader on any bytes: it never crashes, a script it accepts has frames that
// never go back and finite positions, and its events written out read back as the same events.
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

#include "check.h"
#include "engine/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    engine::InputScript script;
    std::string error;
    if (!engine::parseInputScript(in, script, error)) {
        FUZZ_CHECK(!error.empty() && script.events.empty());
        return 0;
    }
    long previous = 0;
    std::string written;
    for (const engine::TimedInput& e : script.events) {
        FUZZ_CHECK(e.frame >= previous);
        FUZZ_CHECK(std::isfinite(e.time) && std::isfinite(e.event.location.x) && std::isfinite(e.event.location.y));
        previous = e.frame;
        written += engine::formatInput(e) + "\n";
    }
    FUZZ_CHECK(script.endFrame >= previous);
    std::istringstream back(written);
    engine::InputScript reread;
    FUZZ_CHECK(engine::parseInputScript(back, reread, error));
    FUZZ_CHECK(reread.events.size() == script.events.size());
    for (std::size_t i = 0; i < script.events.size(); ++i) {
        FUZZ_CHECK(reread.events[i].frame == script.events[i].frame);
        FUZZ_CHECK(reread.events[i].event.type == script.events[i].event.type);
        FUZZ_CHECK(reread.events[i].event.touchId == script.events[i].event.touchId);
    }
    return 0;
}
