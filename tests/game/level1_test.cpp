// Level 1: the cover fades while the picture under it glides to the window centre; a sub-goal
// counts on arrival, not on the tap; the level always ends with the rainbow.
#include <gtest/gtest.h>

#include "framework/sound.h"
#include "levels/page1/page1_globals.h"
#include "solver/level_entry.h"

TEST(Level1, PictureArrivesAtTheCentreInOneSecondAndOnlyThenCounts) {
    GameDriver d;
    enterLevel(d, 1);
    d.tapNode(Level1_photo1);
    EXPECT_EQ(played(d, sound::Right), 1);
    d.advance(0.6);
    EXPECT_EQ(Level1_photo1->opacity(), 0);
    EXPECT_FALSE(Level1_checkwin1);
    // The faded cover still takes taps until the picture has arrived: sound and glide again.
    d.tapNode(Level1_photo1);
    EXPECT_EQ(played(d, sound::Right), 2);
    d.advance(0.5);
    EXPECT_TRUE(Level1_checkwin1);
    d.advance(1.0);
    EXPECT_EQ(Level1_photo4->position(), engine::Vec2(400, 240));
    d.tapNode(Level1_photo1);
    EXPECT_EQ(played(d, sound::Right), 2);
}

namespace {
class Level1Seed : public testing::TestWithParam<long> {};
}  // namespace

TEST_P(Level1Seed, AllThreeStartTheRainbowWhateverTheRandomNumber) {
    GameDriver d;
    enterLevel(d, 1);
    srand48(GetParam());
    for (auto* cover : {Level1_photo1, Level1_photo2, Level1_photo3}) d.tapNode(cover);
    d.advance(1.1);
    EXPECT_TRUE(rainbow_Anim_Running);
    EXPECT_FALSE(AnimRunning);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Level1Seed, testing::Values(1L, 2L, 3L, 4L));

TEST(Level1, NoSubGoalIsRecordedWhileACelebrationRuns) {
    GameDriver d;
    enterLevel(d, 1);
    AnimRunning = 1;
    d.tapNode(Level1_photo2);
    d.advance(1.1);
    EXPECT_FALSE(Level1_checkwin2);
}

// The last cover tapped twice within its glide arrives twice: the second arrival, once the rainbow
// runs, must not stop the cheer that came with it.
TEST(Level1, ASecondArrivalDuringTheRainbowKeepsItsCheer) {
    GameDriver d;
    enterLevel(d, 1);
    d.tapNode(Level1_photo1);
    d.tapNode(Level1_photo2);
    d.advance(1.1);
    d.tapNode(Level1_photo3);
    d.advance(0.5);
    d.tapNode(Level1_photo3);
    d.advance(0.6);
    ASSERT_TRUE(rainbow_Anim_Running);
    d.clearAudio();
    d.advance(0.5);
    EXPECT_EQ(d.count(engine::headless::AudioCall::Op::StopAllEffects, ""), 0);
}
