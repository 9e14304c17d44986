// The pass flow: what the end of the pass banner unlocks and opens after each kind of level, the
// stages of levels 42 and 46, and leaving a level while its banner plays.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/level_table.h"
#include "driver.h"
#include "engine/texture_cache.h"
#include "framework/anim_state.h"
#include "pages/level_select.h"
#include "solver/level_entry.h"
#include "timeline.h"

using Op = engine::headless::AudioCall::Op;

namespace {

// Stored progress, the level select, then level `n` entered by its button (build + entry click).
void enterLevel(GameDriver& d, int stored, bool set1, bool set2, int n) {
    d.store("Level", stored);
    d.storeBool("set1_set_2_Exist", true);
    d.storeBool("Set1", set1);
    d.storeBool("Set2", set2);
    d.bootToLevelSelect();
    ASSERT_EQ(Page_status, 2);
    (d.layer()->*levelButtonCallback[(n - 1) / 20][(n - 1) % 20])(nullptr);
    d.frame();
    ASSERT_EQ(currentLevel, n);
}

// Solves the level now shown with the rainbow and waits for its pass flow (2.8 s).
void passWithRainbow(GameDriver& d) {
    const double t0 = d.now();
    d.layer()->Anim_rainbow();
    timeline::runTo(d, t0, 2.9);
}


}  // namespace

TEST(PassFlow, NextLevelOpensAtOnceWithItsPromptButNoEntryClick) {
    GameDriver d;
    enterLevel(d, 7, false, false, 7);
    ASSERT_FALSE(d.musicPlaying()) << "the level button paused the menu track";
    d.clearAudio();
    passWithRainbow(d);
    EXPECT_EQ(currentLevel, 8);
    EXPECT_EQ(Page_status, 3);
    EXPECT_EQ(d.storedInt("Level"), 8);
    EXPECT_EQ(d.count(Op::PlayEffect, "Level8_Sound.mp3"), 1);
    EXPECT_EQ(d.count(Op::PlayEffect, "Button_Effect_2.mp3"), 0);
    EXPECT_FALSE(d.musicPlaying());
    EXPECT_EQ(d.count(Op::ResumeMusic), 0);
}

// While the banner plays the next level's pictures are asked for, so its build finds them decoded.
TEST(PassFlow, TheBannerAsksForTheNextLevelsPicturesBeforeItIsBuilt) {
    GameDriver d;
    enterLevel(d, 7, false, false, 7);
    auto& cache = engine::TextureCache::instance();
    cache.removeUnused();
    ASSERT_FALSE(cache.contains("Level8_bg.png"));
    const double t0 = d.now();
    d.layer()->Anim_rainbow();
    timeline::runTo(d, t0, 1.0);  // the banner is up, level 7 still on show
    ASSERT_EQ(currentLevel, 7);
    EXPECT_TRUE(cache.contains("Level8_bg.png"));
    EXPECT_FALSE(cache.contains("Level9_bg.png"));
}

// Each kind of level: the stored progress before, the level passed, what is stored and shown after.
struct PassCase {
    int stored;
    bool set1, set2;
    int passed;
    int storedAfter;
    int levelAfter;  // 0: the level select
    int pageAfter;   // page of the level select, when it is shown
    bool rewardStarted;
};

std::string nameOf(const PassCase& c) {
    return "Pass" + std::to_string(c.passed) + "Stored" + std::to_string(c.stored) + (c.set1 ? "_Set1" : "") +
           (c.set2 ? "_Set2" : "");
}
void PrintTo(const PassCase& c, std::ostream* os) { *os << nameOf(c); }

class PassBranch : public ::testing::TestWithParam<PassCase> {};

TEST_P(PassBranch, UnlocksAndOpens) {
    const PassCase c = GetParam();
    GameDriver d;
    enterLevel(d, c.stored, c.set1, c.set2, c.passed);
    passWithRainbow(d);
    EXPECT_EQ(d.storedInt("Level"), c.storedAfter);
    EXPECT_FALSE(AnimRunning);
    EXPECT_FALSE(rainbow_Anim_Running);
    if (c.levelAfter) {
        EXPECT_EQ(Page_status, 3);
        EXPECT_EQ(currentLevel, c.levelAfter);
    } else {
        ASSERT_EQ(Page_status, 2);
        EXPECT_EQ(currentLevel, 0);
        EXPECT_EQ(shownPage(), c.pageAfter);
        EXPECT_EQ(playedLevel, c.storedAfter);
    }
    // A reward counts as shown once it has played to its end.
    EXPECT_EQ(d.storedBool("Set1"), c.set1);
    EXPECT_EQ(d.storedBool("Set2"), c.set2);
    d.advance(2.0);
    EXPECT_EQ(d.storedBool("Set1"), c.set1 || (c.rewardStarted && c.passed == 20));
    EXPECT_EQ(d.storedBool("Set2"), c.set2 || (c.rewardStarted && c.passed == 40));
}

INSTANTIATE_TEST_SUITE_P(
    Levels, PassBranch,
    ::testing::Values(
        // An old level unlocks nothing new.
        PassCase{30, true, false, 7, 30, 8, 0, false},
        // Page 2 greets its first arrival; later passes of 20 go straight on.
        PassCase{20, false, false, 20, 21, 0, 2, true},
        PassCase{21, true, false, 20, 21, 21, 0, false},
        PassCase{21, false, false, 20, 21, 0, 2, true},
        // "Level" already 25: not exactly 21, so level 21 opens even without the reward seen.
        PassCase{25, false, false, 20, 25, 21, 0, false},
        PassCase{40, true, false, 40, 41, 0, 3, true},
        PassCase{41, true, true, 40, 41, 41, 0, false},
        // The level before a multi-stage level opens its stage A.
        PassCase{41, true, true, 41, 42, 42, 0, false},
        PassCase{45, true, true, 45, 46, 46, 0, false},
        PassCase{59, true, true, 59, 60, 60, 0, false},
        // The last level returns to page 3 with everything open.
        PassCase{60, true, true, 60, 61, 0, 3, false}),
    [](const auto& info) { return nameOf(info.param); });

TEST(PassFlow, StageAIsWhatFollowsLevel41) {
    GameDriver d;
    enterLevel(d, 41, true, true, 41);
    passWithRainbow(d);
    ASSERT_EQ(currentLevel, 42);
    EXPECT_NE(d.findByImage("Level42_bg_1.png"), nullptr);
    EXPECT_EQ(currentLevel42, 2);
}

TEST(PassFlow, LastLevelResumesTheMenuTrackAndOpensEveryLevel) {
    GameDriver d;
    enterLevel(d, 60, true, true, 60);
    ASSERT_FALSE(d.musicPlaying());
    passWithRainbow(d);
    ASSERT_EQ(Page_status, 2);
    EXPECT_TRUE(d.musicPlaying());
    EXPECT_EQ(shownPage(), 3);
    for (int p = 0; p < 3; ++p)
        for (int k = 0; k < 20; ++k) EXPECT_TRUE((*levelButtonSlot[p][k])->hasCallback()) << p << " " << k;
}

TEST(PassFlow, LastLevelWithSoundOffLeavesTheTrackPaused) {
    GameDriver d;
    d.storeSoundOff();
    enterLevel(d, 60, true, true, 60);
    passWithRainbow(d);
    ASSERT_EQ(Page_status, 2);
    EXPECT_FALSE(d.musicPlaying());
    EXPECT_EQ(d.storedInt("Level"), 61);
}

// Levels 42 and 46: stage B's pass opens stage C, stage C's the next level; both unlock it.
struct StageCase {
    int level;
    void (HelloWorld::*stageB)();
    int* counter;
    const char* stageCBackground;
    int next;
};

std::string nameOf(const StageCase& c) { return "Level" + std::to_string(c.level); }
void PrintTo(const StageCase& c, std::ostream* os) { *os << nameOf(c); }

class StagePass : public ::testing::TestWithParam<StageCase> {};

TEST_P(StagePass, StageBThenStageCThenTheNextLevel) {
    const StageCase c = GetParam();
    GameDriver d;
    enterLevel(d, c.level, true, true, c.level);
    (d.layer()->*c.stageB)();
    d.frame();
    ASSERT_EQ(*c.counter, 2);

    passWithRainbow(d);
    EXPECT_EQ(currentLevel, c.level);
    EXPECT_NE(d.findByImage(c.stageCBackground), nullptr) << "stage C is shown";
    EXPECT_EQ(*c.counter, 3);
    EXPECT_EQ(d.storedInt("Level"), c.next) << "already unlocked by stage B";

    passWithRainbow(d);
    EXPECT_EQ(currentLevel, c.next);
    EXPECT_EQ(*c.counter, 2);
    EXPECT_EQ(d.storedInt("Level"), c.next);
}

INSTANTIATE_TEST_SUITE_P(MultiStage, StagePass,
                         ::testing::Values(StageCase{42, &HelloWorld::Level42B, &currentLevel42, "Level42_bg_3.png", 43},
                                           StageCase{46, &HelloWorld::Level46B, &currentLevel46, "Level46_bg_3.png", 47}),
                         [](const auto& info) { return nameOf(info.param); });

// Leaving while the banner plays cuts the chain: no unlock, no next level.
struct LeaveCase {
    bool rainbow;
    double after;  // seconds into the celebration
    bool backKey;  // else the back button
};

std::string nameOf(const LeaveCase& c) {
    return std::string(c.rainbow ? "Rainbow" : "Anim") + (c.backKey ? "BackKey" : "BackButton") + "At" +
           std::to_string(static_cast<int>(c.after * 10)) + "Tenths";
}
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << nameOf(c); }

class LeaveDuringBanner : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(LeaveDuringBanner, NoUnlockAndNoNextLevel) {
    const LeaveCase c = GetParam();
    GameDriver d;
    enterLevel(d, 7, false, false, 7);
    const double t0 = d.now();
    c.rainbow ? d.layer()->Anim_rainbow() : d.layer()->Anim();
    timeline::runTo(d, t0, c.after);
    ASSERT_EQ(timeline::countShowing(d, "PassLevel"), 1) << "the banner is up";
    if (c.backKey)
        d.back();
    else
        d.layer()->Level_Back(nullptr);
    ASSERT_EQ(Page_status, 2);
    d.advance(5.0);
    EXPECT_EQ(Page_status, 2);
    EXPECT_EQ(currentLevel, 0);
    EXPECT_EQ(d.storedInt("Level"), 7);
    EXPECT_FALSE(AnimRunning);
    EXPECT_FALSE(rainbow_Anim_Running);
    EXPECT_EQ(timeline::countShowing(d, "PassLevel"), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, LeaveDuringBanner,
                         ::testing::Values(LeaveCase{true, 2.0, true}, LeaveCase{true, 2.7, false},
                                           LeaveCase{false, 3.5, true}, LeaveCase{false, 3.9, false}),
                         [](const auto& info) { return nameOf(info.param); });
