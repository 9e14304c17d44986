#pragma once
// Shared by the tests of a range of levels: what was heard, and names for parameterised tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.h"
#include "driver.h"
#include "solver/driver_player.h"
#include "solver/level_entry.h"

/// The audio log since the last clear, as "play FILE" and "stop" lines.
inline std::vector<std::string> heard(const GameDriver& d) {
    using Op = engine::headless::AudioCall::Op;
    std::vector<std::string> out;
    for (const auto& call : d.audio()) {
        if (call.op == Op::PlayEffect) out.push_back("play " + call.file);
        if (call.op == Op::StopAllEffects) out.push_back("stop");
    }
    return out;
}

/// "Level" and the number, for parameterised test names.
inline std::string levelName(const testing::TestParamInfo<int>& info) {
    return "Level" + std::to_string(info.param);
}
