// The marks and the two celebrations: timelines of what is shown and heard, the running guards,
// the circle atlases by level parity, sound off, and the end of Anim meeting the pass flow.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/globals.h"
#include "core/level_table.h"
#include "driver.h"
#include "engine/atlas_cache.h"
#include "framework/anim_nodes.h"
#include "framework/anim_state.h"
#include "framework/sound.h"
#include "solver/level_entry.h"
#include "timeline.h"

using Op = engine::headless::AudioCall::Op;
using timeline::countShowing;
using timeline::runTo;

namespace {

// Boots to the level select, then opens level `n` as the pass flow would (no entry click).
void openLevel(GameDriver& d, int n) {
    d.bootToLevelSelect();
    // A failed ASSERT returns from this helper, not from the test that called it, so the test goes
    // on after the failure is recorded.
    ASSERT_EQ(Page_status, 2);
    buildLevel(d.layer(), n);
    d.frame();
    ASSERT_EQ(currentLevel, n);
    // Drops the sounds of the boot and the build, so that a test finds its own first call at the
    // front of the audio list.
    d.clearAudio();
}

// The cheer the next lrand48 draw picks.
std::string nextCheer(long seed) {
    // Draws once to learn the pick, then seeds again so that the code under test draws the same
    // number. Picks 0 to 2 name files 1 to 3. Any other lrand48 draw between this call and the
    // celebration would shift the result.
    srand48(seed);
    const long pick = lrand48() % 3;
    srand48(seed);
    return "Right_effect_" + std::to_string(pick + 1) + ".ogg";
}

bool shows(const GameDriver& d, const std::string& image) { return d.findByImage(image) != nullptr; }

}  // namespace

TEST(Celebration, RainbowTimeline) {
    GameDriver d({1280, 720});
    openLevel(d, 7);
    const std::string cheer = nextCheer(11);
    // Times below are offsets from this moment. Most checks stand two frames before or after the
    // moment a change is due, so rounding to whole frames cannot decide the result.
    const double t0 = d.now();
    d.layer()->Anim_rainbow();

    // t = 0: effects stopped, the cheer drawn while building, rainbow and banner both up.
    ASSERT_GE(d.audio().size(), 2u);
    EXPECT_EQ(d.audio().front().op, Op::StopAllEffects);
    EXPECT_EQ(d.effectsPlayed(), std::vector<std::string>{cheer});
    EXPECT_TRUE(rainbow_Anim_Running);
    EXPECT_FALSE(AnimRunning);
    // An ASSERT, because the lines below read through the pointer.
    ASSERT_TRUE(timeline::inBatchOnLayer(d, rainbow_Sprite));
    EXPECT_EQ(rainbow_Sprite->imageName(), "win20001.png");
    // The middle of 1280 x 720. The scales stretch the 800 x 480 design to the window: 1280 / 800
    // = 1.6 across and 720 / 480 = 1.5 up.
    EXPECT_EQ(rainbow_Sprite->position(), engine::Vec2(640, 360));
    EXPECT_FLOAT_EQ(rainbow_Sprite->scaleX(), 1.6f);
    EXPECT_FLOAT_EQ(rainbow_Sprite->scaleY(), 1.5f);
    engine::Node* banner = d.findByImage("PassLevel0001.png");
    ASSERT_TRUE(timeline::inBatchOnLayer(d, banner));
    EXPECT_EQ(banner->position(), engine::Vec2(640, 240));
    EXPECT_FLOAT_EQ(banner->scaleX(), 1.6f);
    EXPECT_FLOAT_EQ(banner->scaleY(), 1.5f);
    EXPECT_GT(timeline::drawIndexOf(d, "PassLevel"), timeline::drawIndexOf(d, "win2"))
        << "the banner is drawn over the rainbow";

    const double f = timeline::frameTime();
    runTo(d, t0, 1.1 + f);
    EXPECT_TRUE(shows(d, "PassLevel0022.png")) << "the banner ends at 1.1 s";
    // The times fit 32 pictures of 0.04 s: the last one comes at 31 x 0.04 = 1.24 s and has had
    // its full time at 1.28 s.
    runTo(d, t0, 1.24 - 2 * f);
    EXPECT_FALSE(shows(d, "win20032.png"));
    runTo(d, t0, 1.28 + 2 * f);
    EXPECT_TRUE(shows(d, "win20032.png")) << "the rainbow stops on its last frame";
    EXPECT_TRUE(rainbow_Anim_Running);
    EXPECT_TRUE(engine::AtlasCache::instance().isLoaded("win_rainbow.plist")) << "the rainbow keeps its atlas";

    // The pass is due 1.7 s after the banner's end at 1.1 s. Until then the rainbow has to stand
    // still on its last picture, with its running flag still set.
    runTo(d, t0, 2.8 - 2 * f);
    EXPECT_EQ(currentLevel, 7);
    EXPECT_TRUE(shows(d, "win20032.png"));
    runTo(d, t0, 2.8 + 2 * f);
    EXPECT_EQ(currentLevel, 8) << "the pass flow opened the next level";
    EXPECT_FALSE(rainbow_Anim_Running);
    EXPECT_EQ(countShowing(d, "win2") + countShowing(d, "PassLevel"), 0);
    // The audio list has not been cleared since the celebration began, so this also covers the
    // pass flow and the building of level 8.
    EXPECT_EQ(d.count(Op::PlayEffect, cheer), 1);
}

TEST(Celebration, AnimTimelineInTwoHalves) {
    GameDriver d({1280, 720});
    openLevel(d, 7);
    const std::string cheer = nextCheer(5);
    const double t0 = d.now();
    d.layer()->Anim();
    const double f = timeline::frameTime();

    // t = 0: effects stopped, cheer, the first frame shown alone (the banner comes at 2.2 s).
    EXPECT_EQ(d.audio().front().op, Op::StopAllEffects);
    EXPECT_EQ(d.effectsPlayed(), std::vector<std::string>{cheer});
    EXPECT_TRUE(AnimRunning);
    ASSERT_TRUE(timeline::inBatchOnLayer(d, m_pSprite1));
    EXPECT_EQ(m_pSprite1->imageName(), "Win0001.png");
    EXPECT_EQ(m_pSprite1->position(), engine::Vec2(640, 360));
    EXPECT_FLOAT_EQ(m_pSprite1->scaleX(), 1.6f);
    EXPECT_FLOAT_EQ(m_pSprite1->scaleY(), 1.5f);
    EXPECT_EQ(countShowing(d, "PassLevel"), 0);

    // 0.5 s wait, then seventeen frames of 0.1 s: frame 2 comes at 0.6 s.
    runTo(d, t0, 0.6 - 2 * f);
    EXPECT_TRUE(shows(d, "Win0001.png"));
    runTo(d, t0, 0.6 + 2 * f);
    EXPECT_TRUE(shows(d, "Win0002.png"));

    // 0.5 + 17 x 0.1 = 2.2 s, the end of the first half. Frame 17 must still be up just before it,
    // and the second sprite takes over just after.
    runTo(d, t0, 2.2 - 2 * f);
    EXPECT_TRUE(shows(d, "Win0017.png"));
    EXPECT_EQ(countShowing(d, "PassLevel"), 0);
    runTo(d, t0, 2.2 + 2 * f);
    EXPECT_FALSE(shows(d, "Win0017.png")) << "the first half is removed";
    ASSERT_TRUE(timeline::inBatchOnLayer(d, m_pSprite2));
    EXPECT_EQ(m_pSprite2->imageName(), "Win0018.png");
    EXPECT_EQ(m_pSprite2->position(), engine::Vec2(640, 360));
    EXPECT_FLOAT_EQ(m_pSprite2->scaleX(), 1.6f);
    EXPECT_FLOAT_EQ(m_pSprite2->scaleY(), 1.5f);
    EXPECT_EQ(countShowing(d, "PassLevel"), 1) << "the banner starts with the second half";
    EXPECT_GT(timeline::drawIndexOf(d, "PassLevel"), timeline::drawIndexOf(d, "Win00"));

    // The second half also waits 0.5 s on its first picture: 2.2 + 0.5 + 0.1 = 2.8 s is when frame
    // 19 replaces frame 18.
    runTo(d, t0, 2.8 - 2 * f);
    EXPECT_TRUE(shows(d, "Win0018.png"));
    runTo(d, t0, 2.8 + 2 * f);
    EXPECT_TRUE(shows(d, "Win0019.png"));
    EXPECT_EQ(currentLevel, 7) << "no pass yet after the Anim banner's 0.7 s wait began";

    // Frames 18 to 30 are thirteen of 0.1 s, so the second half ends at 2.7 + 1.3 = 4.0 s. The
    // pass falls due at that same moment, 1.8 s after the banner came up.
    runTo(d, t0, 4.0 - 2 * f);
    EXPECT_EQ(currentLevel, 7);
    EXPECT_TRUE(shows(d, "Win0030.png"));
    EXPECT_TRUE(AnimRunning);
    runTo(d, t0, 4.0 + 2 * f);
    EXPECT_EQ(currentLevel, 8);
    EXPECT_FALSE(AnimRunning);
    EXPECT_EQ(countShowing(d, "Win00") + countShowing(d, "PassLevel"), 0);
    EXPECT_EQ(d.count(Op::PlayEffect, cheer), 1) << "one cheer for the whole celebration";
}

// AnimFinish2 and the pass flow fall due at 4.0 s together; either may run first.
TEST(Celebration, SecondHalfEndingBeforeThePassFlowUnloadsTheWinAtlases) {
    GameDriver d;
    openLevel(d, 7);
    const double t0 = d.now();
    d.layer()->Anim();
    // Stops a tenth of a second before both are due, with the last picture up. Calling AnimFinish2
    // by hand then fixes the order that the engine would otherwise choose.
    runTo(d, t0, 3.9);
    ASSERT_TRUE(shows(d, "Win0030.png"));
    d.layer()->AnimFinish2(m_pSprite2);
    EXPECT_EQ(countShowing(d, "Win00"), 0);
    EXPECT_FALSE(engine::AtlasCache::instance().isLoaded("win1.plist"));
    EXPECT_FALSE(engine::AtlasCache::instance().isLoaded("win2.plist"));
    EXPECT_EQ(countShowing(d, "PassLevel"), 1) << "the banner is not the second half's";
    // The banner outlived the second half, and the pass still has to come at its usual time.
    runTo(d, t0, 4.1);
    EXPECT_EQ(currentLevel, 8);
    EXPECT_EQ(d.storedInt("Level"), 8);
}

TEST(Celebration, PassFlowEndingFirstLeavesNoLateCallBack) {
    GameDriver d;
    openLevel(d, 7);
    const double t0 = d.now();
    d.layer()->Anim();
    // Nothing is forced here: both fall due inside this run, in whatever order the engine takes
    // them.
    runTo(d, t0, 4.1);
    EXPECT_EQ(currentLevel, 8);
    EXPECT_EQ(countShowing(d, "Win00"), 0);
    // Whatever ran first, nothing of level 7's celebration is left to call back.
    d.advance(1.0);
    // A late finish from level 7 could show up as a second pass, to level 9, or as a running flag
    // set again.
    EXPECT_EQ(currentLevel, 8);
    EXPECT_FALSE(AnimRunning);
}

// A second win while a celebration runs (in the same frame or later) starts nothing.
struct GuardCase {
    bool firstIsRainbow;
    bool secondIsRainbow;
    // Zero means the same frame, before the first celebration has moved on at all.
    double secondAfter;  // seconds after the first
};

std::string nameOf(const GuardCase& c) {
    // Test names may hold letters and digits but no decimal point, hence whole tenths: 3.0 s after
    // an Anim gives "AnimThenRainbowAfter30Tenths". The cast cuts off anything finer than a tenth.
    return std::string(c.firstIsRainbow ? "Rainbow" : "Anim") + "Then" + (c.secondIsRainbow ? "Rainbow" : "Anim") +
           "After" + std::to_string(static_cast<int>(c.secondAfter * 10)) + "Tenths";
}
// GoogleTest finds this through the argument's type, so it has to stay in the namespace of
// GuardCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const GuardCase& c, std::ostream* os) { *os << nameOf(c); }

class CelebrationGuard : public ::testing::TestWithParam<GuardCase> {};

TEST_P(CelebrationGuard, SecondCelebrationStartsNothing) {
    const GuardCase c = GetParam();
    GameDriver d;
    openLevel(d, 7);
    const double t0 = d.now();
    HelloWorld* layer = d.layer();
    c.firstIsRainbow ? layer->Anim_rainbow() : layer->Anim();
    runTo(d, t0, c.secondAfter);
    // Node and sound counts taken around the second call show that it did nothing, whichever of
    // the two running flags turned it away.
    const auto before = d.nodes().size();
    const auto heard = d.audio().size();
    c.secondIsRainbow ? layer->Anim_rainbow() : layer->Anim();
    EXPECT_EQ(d.nodes().size(), before);
    EXPECT_EQ(d.audio().size(), heard) << "no stop, no cheer";
    // One pass only: level 8 is built once and is not passed in turn.
    d.advance(8.0);
    // Eight seconds outlast both timelines, 2.8 s for the rainbow and 4.0 s for Anim. A second
    // pass flow would have had time to move on to level 9.
    EXPECT_EQ(currentLevel, 8);
    EXPECT_EQ(d.storedInt("Level"), 8);
    EXPECT_EQ(d.count(Op::PlayEffect, "Level8_Sound.mp3"), 1);
}

INSTANTIATE_TEST_SUITE_P(Pairs, CelebrationGuard,
                         ::testing::Values(GuardCase{false, false, 0}, GuardCase{false, true, 0},
                                           GuardCase{true, false, 0}, GuardCase{true, true, 0},
                                           GuardCase{false, true, 3.0}, GuardCase{true, false, 2.0}),
                         [](const auto& info) { return nameOf(info.param); });

TEST(CrossMark, OneAtATimeAtTheTouchPointThenGone) {
    GameDriver d({1280, 720});
    openLevel(d, 2);
    const double t0 = d.now();
    d.layer()->Anim_cross(300, 200);
    ASSERT_TRUE(cross_Anim_Running);
    ASSERT_TRUE(timeline::inBatchOnLayer(d, cross_Sprite));
    EXPECT_EQ(cross_Sprite->imageName(), "cross0001.png");
    // The batch carries the place and the scale; the sprite stays at the batch's origin.
    EXPECT_EQ(cross_Sprite->position(), engine::Vec2(0, 0));
    EXPECT_EQ(cross_Sprite_batch->position(), engine::Vec2(300, 200)) << "pixels, not design units";
    EXPECT_FLOAT_EQ(cross_Sprite_batch->scaleX(), 0.5f);
    EXPECT_FLOAT_EQ(cross_Sprite_batch->scaleY(), 0.5f);
    EXPECT_FALSE(engine::AtlasCache::instance().isLoaded("cross.plist")) << "unloaded once the animation holds it";
    EXPECT_TRUE(d.audio().empty()) << "the caller plays the wrong sound";

    runTo(d, t0, 0.2);
    // Asked for while the first cross is up, this one is dropped, not queued: the count stays at
    // one and the batch does not move.
    d.layer()->Anim_cross(600, 400);
    EXPECT_EQ(countShowing(d, "cross"), 1);
    EXPECT_EQ(cross_Sprite_batch->position(), engine::Vec2(300, 200));

    const double f = timeline::frameTime();
    // The end is still counted from the first call. Had the second call restarted the mark at 0.2
    // s, it would last until 0.62 s.
    runTo(d, t0, 0.42 - 2 * f);
    EXPECT_TRUE(shows(d, "cross0014.png"));
    runTo(d, t0, 0.42 + 2 * f);
    EXPECT_EQ(countShowing(d, "cross"), 0);
    EXPECT_FALSE(cross_Anim_Running);

    // With the flag down again, the same request that was dropped before now draws a cross at its
    // own point.
    d.layer()->Anim_cross(600, 400);
    EXPECT_EQ(countShowing(d, "cross"), 1);
    EXPECT_EQ(cross_Sprite_batch->position(), engine::Vec2(600, 400));
}

// A cross cut off by the next level's build leaves no mark pending: a miss there draws its own.
TEST(CrossMark, ACrossCutOffByTheNextLevelLeavesNoMarkPending) {
    GameDriver d;
    enterLevel(d, 2);
    // The point has to be a miss both in level 2 and in level 9, as the same pixel is tapped again
    // below.
    d.tapPixel(700, 400);
    ASSERT_TRUE(cross_Anim_Running);
    buildLevel(d.layer(), 9);  // as a pass flow that chains on would
    d.frame();
    EXPECT_FALSE(cross_Anim_Running);
    // Removes the first miss's sound, so that the list compared at the end holds the second miss
    // alone.
    d.clearAudio();
    d.tapPixel(700, 400);
    EXPECT_EQ(countShowing(d, "cross"), 1);
    EXPECT_EQ(d.effectsPlayed(), std::vector<std::string>{sound::Wrong});
}

// The circle atlas follows the parity of the level: odd levels "circle3", even "circle2".
struct CircleCase {
    int level;
    const char* plist;
    const char* first;
    const char* last;
};

std::string nameOf(const CircleCase& c) { return "Level" + std::to_string(c.level); }
void PrintTo(const CircleCase& c, std::ostream* os) { *os << nameOf(c); }

class CircleMark : public ::testing::TestWithParam<CircleCase> {};

TEST_P(CircleMark, CirclesStackAndStayWithTheLevelsAtlas) {
    const CircleCase c = GetParam();
    GameDriver d({1280, 720});
    openLevel(d, c.level);
    d.layer()->Anim_circle(100, 200, 0.5f);
    ASSERT_TRUE(timeline::inBatchOnLayer(d, circle_Sprite));
    EXPECT_EQ(circle_Sprite->imageName(), c.first);
    // Unlike the cross, a circle takes design units: 100 x 1.6 = 160 and 200 x 1.5 = 300. Its
    // scale uses the width's factor on both axes, 0.5 x 1.6 = 0.8, which keeps it round.
    EXPECT_EQ(circle_Sprite_batch->position(), engine::Vec2(160, 300));
    EXPECT_FLOAT_EQ(circle_Sprite_batch->scaleX(), 0.8f);
    EXPECT_FLOAT_EQ(circle_Sprite_batch->scaleY(), 0.8f);
    EXPECT_FALSE(engine::AtlasCache::instance().isLoaded(c.plist));
    d.advance(0.1);
    // The first circle is still running, yet this one is drawn too, since circles have no running
    // guard. The globals now point to the newer circle, so the first can be found only by its
    // picture.
    d.layer()->Anim_circle(500, 240, 0.25f);
    EXPECT_EQ(circle_Sprite_batch->position(), engine::Vec2(800, 360));
    EXPECT_FLOAT_EQ(circle_Sprite_batch->scaleX(), 0.4f);

    d.advance(2.0);
    EXPECT_EQ(countShowing(d, c.last), 2) << "both circles stay on their last frame";
    EXPECT_EQ(d.effectsPlayed(), (std::vector<std::string>{"win_effect_1.mp3", "win_effect_1.mp3"}));
}

// The numbers cross over: circle3.plist holds the pictures named circle2, and circle2.plist those
// named circle3. Matching them up by number would break both cases.
INSTANTIATE_TEST_SUITE_P(Parity, CircleMark,
                         ::testing::Values(CircleCase{7, "circle3.plist", "circle20001.png", "circle20010.png"},
                                           CircleCase{8, "circle2.plist", "circle30001.png", "circle30010.png"}),
                         [](const auto& info) { return nameOf(info.param); });

TEST(SoundOff, MarksAndCelebrationsRunSilentlyButStillStopEffects) {
    GameDriver d;
    // Has to come before openLevel, which boots the game and so brings up Music_Open from the
    // stored setting.
    d.storeSoundOff();
    openLevel(d, 7);
    ASSERT_FALSE(Music_Open);
    const double t0 = d.now();
    d.layer()->Anim_circle(400, 240, 0.3f);
    d.layer()->Anim_cross(100, 100);
    // Neither mark holds up the celebration, though both were started in the same frame.
    d.layer()->Anim();
    runTo(d, t0, 4.1);
    EXPECT_EQ(currentLevel, 8) << "the chain is unchanged";
    EXPECT_TRUE(d.effectsPlayed().empty());
    EXPECT_GE(d.count(Op::StopAllEffects), 2) << "Anim and the cheer each stop all effects";
}
