// Every level but the last, entered from the level select as a child does and played by the
// solver: its pass stores the next level as unlocked and builds it, and with sound off nothing is
// heard on the way. (The last level's pass, back to the level select, is tested with level 60.)
#include <gtest/gtest.h>

#include <string>

#include "core/globals.h"
#include "driver.h"
#include "pages/level_select.h"
#include "solver/driver_player.h"

namespace {

struct PassCase {
    int level;
    bool music;
};

std::vector<PassCase> everyLevelButTheLast() {
    std::vector<PassCase> cases;
    for (int n = 1; n <= 59; ++n)
        for (bool music : {true, false}) cases.push_back({n, music});
    return cases;
}

std::string passName(const testing::TestParamInfo<PassCase>& info) {
    return "Level" + std::to_string(info.param.level) + (info.param.music ? "_SoundOn" : "_SoundOff");
}

class EveryLevel : public testing::TestWithParam<PassCase> {};

}  // namespace

TEST_P(EveryLevel, TheSolverPassesItAndThePassFlowUnlocksAndOpensTheNext) {
    const PassCase c = GetParam();
    GameDriver d;
    // Unlocked up to this level, both page rewards already seen: the pass goes straight on.
    d.store("Level", c.level);
    d.storeBool("set1_set_2_Exist", true);
    d.storeBool("Set1", true);
    d.storeBool("Set2", true);
    d.storeBool("MusicExist", true);
    d.storeBool("Music", c.music);
    d.bootToLevelSelect();
    (d.layer()->*levelButtonCallback[(c.level - 1) / 20][(c.level - 1) % 20])(nullptr);
    d.frame();
    d.clearAudio();
    DriverPlayer player(d);
    ASSERT_TRUE(solver::solveAndPass(player));
    EXPECT_EQ(Page_status, 3);
    EXPECT_EQ(currentLevel, c.level + 1);
    EXPECT_EQ(d.storedInt("Level"), c.level + 1);
    if (!c.music) {
        EXPECT_TRUE(d.effectsPlayed().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::ValuesIn(everyLevelButTheLast()), passName);
