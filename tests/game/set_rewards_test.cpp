// The set rewards: the first arrival at page 2 (after level 20) and page 3 (after level 40) plays
// a reward parked off screen, then over the page tab with the reward sound, then resumes the menu
// track.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/level_table.h"
#include "driver.h"
#include "framework/anim_state.h"
#include "timeline.h"

using Op = engine::headless::AudioCall::Op;
using timeline::runTo;

namespace {

struct RewardCase {
    int passed;         // 20 or 40
    const char* frame;  // name prefix of the reward's frames
    float tabY;         // design y of the tab it plays over
};

// Passes `c.passed` for the first time (entered by its button, so the menu track is paused) and
// returns the time of the level-select build.
double passToFirstArrival(GameDriver& d, const RewardCase& c) {
    d.store("Level", c.passed);
    d.storeBool("set1_set_2_Exist", true);
    // For level 40 the page 2 reward counts as already shown; for level 20 it does not. Either way
    // the reward about to be reached is still due.
    d.storeBool("Set1", c.passed != 20);
    d.storeBool("Set2", false);
    d.bootToLevelSelect();
    buildLevel(d.layer(), c.passed);
    // Together with the build above, this does what the level's button does on entry, including
    // the pause of the menu track that the reward later ends.
    d.layer()->StopBG_PlayEffect();
    d.frame();
    d.clearAudio();
    d.layer()->Anim_rainbow();
    // The loop stops on the first frame that shows the level select, which gives the start time.
    // The limit of 600 frames keeps a failed pass from hanging the test; the callers then assert
    // the page.
    for (int i = 0; i < 600 && Page_status != 2; ++i) d.frame();
    return d.now();
}

// Gives the time of the first matching call, of whichever file if none is named. The -1 for no
// match lies far outside the tolerances used below, so a call that never came fails the check.
double timeOf(const GameDriver& d, Op op, const std::string& file = {}) {
    for (const auto& call : d.audio())
        if (call.op == op && (file.empty() || call.file == file)) return call.time;
    return -1;
}

}  // namespace

namespace {
std::string nameOf(const RewardCase& c) { return "After" + std::to_string(c.passed); }
void PrintTo(const RewardCase& c, std::ostream* os) { *os << nameOf(c); }
}  // namespace

class SetReward : public ::testing::TestWithParam<RewardCase> {};

TEST_P(SetReward, InvisibleThenOverTheTabThenTheTrackResumes) {
    const RewardCase c = GetParam();
    GameDriver d({1280, 720});
    const double ts = passToFirstArrival(d, c);
    ASSERT_EQ(Page_status, 2);
    const double f = timeline::frameTime();

    // Each event is checked two frames before and two frames after its due time, which allows for
    // frame rounding. The reward runs twice for 0.7 s: parked from 0.2 to 0.9 s, then over the tab
    // from 0.9 to 1.6 s.
    runTo(d, ts, 0.2 - 2 * f);
    EXPECT_EQ(timeline::firstShowing(d, c.frame), nullptr);
    runTo(d, ts, 0.2 + 2 * f);
    engine::Sprite* reward = timeline::firstShowing(d, c.frame);
    ASSERT_TRUE(timeline::inBatchOnLayer(d, reward));
    EXPECT_EQ(reward->position(), engine::Vec2(5000, 5000)) << "the first run is parked";
    // The reward is stretched separately in each direction to fit the screen: 1280 / 800 = 1.6 and
    // 720 / 480 = 1.5.
    EXPECT_FLOAT_EQ(reward->scaleX(), 1.6f);
    EXPECT_FLOAT_EQ(reward->scaleY(), 1.5f);
    EXPECT_EQ(d.count(Op::PlayEffect, "pass_effect_sound.ogg"), 0);

    runTo(d, ts, 0.9 - 2 * f);
    // The sprite is looked up again at each point in time, because the one found before may have
    // been removed since.
    reward = timeline::firstShowing(d, c.frame);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->imageName(), std::string(c.frame) + "7.png");
    EXPECT_EQ(reward->position(), engine::Vec2(5000, 5000));

    runTo(d, ts, 0.9 + 2 * f);
    reward = timeline::firstShowing(d, c.frame);
    ASSERT_TRUE(timeline::inBatchOnLayer(d, reward));
    EXPECT_EQ(timeline::countShowing(d, c.frame), 1) << "the parked run is gone";
    EXPECT_EQ(reward->position(), GameDriver::designPixel(80, c.tabY));
    EXPECT_FLOAT_EQ(reward->scaleX(), 1.6f);
    EXPECT_NEAR(timeOf(d, Op::PlayEffect, "pass_effect_sound.ogg") - ts, 0.9, 2 * f);
    EXPECT_FALSE(d.musicPlaying());

    runTo(d, ts, 1.6 - 2 * f);
    EXPECT_NE(timeline::firstShowing(d, c.frame), nullptr);
    runTo(d, ts, 1.6 + 2 * f);
    EXPECT_EQ(timeline::firstShowing(d, c.frame), nullptr);
    // The track comes back when the visible run ends, not when the level select appears.
    EXPECT_NEAR(timeOf(d, Op::ResumeMusic) - ts, 1.6, 2 * f);
    EXPECT_TRUE(d.musicPlaying());
    EXPECT_EQ(d.count(Op::PlayEffect, "pass_effect_sound.ogg"), 1);
}

TEST_P(SetReward, SoundOffPlaysBothPhasesSilently) {
    const RewardCase c = GetParam();
    GameDriver d;
    d.storeSoundOff();
    const double ts = passToFirstArrival(d, c);
    ASSERT_EQ(Page_status, 2);
    // 1.2 s falls inside the visible run and 2.0 s lies after its end at 1.6 s, so the picture is
    // shown to keep its timing without sound.
    runTo(d, ts, 1.2);
    engine::Sprite* reward = timeline::firstShowing(d, c.frame);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->position(), GameDriver::designPixel(80, c.tabY));
    runTo(d, ts, 2.0);
    EXPECT_EQ(timeline::firstShowing(d, c.frame), nullptr);
    EXPECT_TRUE(d.effectsPlayed().empty());
    // With sound off the end of the reward must not even ask for the track to resume.
    EXPECT_EQ(d.count(Op::ResumeMusic), 0);
    EXPECT_FALSE(d.musicPlaying());
}

INSTANTIATE_TEST_SUITE_P(Pages, SetReward,
                         ::testing::Values(RewardCase{20, "Mid_00000", 240}, RewardCase{40, "High_00000", 120}),
                         [](const auto& info) { return nameOf(info.param); });
