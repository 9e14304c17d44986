// Tap choice: the shake of wrong photos, right photos rewarding once, level 2's pairs, the
// missed taps of levels 2 and 9, the second-question slide-in, the menu-track guard and sound off.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/actions.h"
#include "engine/audio.h"
#include "framework/level_skeleton.h"
#include "framework/sound.h"
#include "levels/page1/page1_globals.h"
#include "mechanics/tap_choice.h"
#include "solver/level_entry.h"
#include "solver/driver_player.h"

namespace {

// The photo is held as the address of a global pointer because these values are made before a
// level is built; the test reads the pointer after entering the level. The home is in design
// coordinates, which level::design turns into screen pixels.
struct WrongPhoto {
    int level;
    engine::ImageButton** photo;
    float homeX, homeY;
};

class Shake : public testing::TestWithParam<WrongPhoto> {};

// The index keeps the names unique, as levels 3 and 8 each appear twice: the first two cases
// become Level3_0 and Level3_1, the third Level5_2.
std::string wrongName(const testing::TestParamInfo<WrongPhoto>& info) {
    return "Level" + std::to_string(info.param.level) + "_" + std::to_string(info.index);
}

}  // namespace

TEST_P(Shake, TenPixelsEachWayBackHomeAndTheWrongSoundEachTime) {
    GameDriver d;
    enterLevel(d, GetParam().level);
    engine::ImageButton* photo = *GetParam().photo;
    const engine::Vec2 home = level::design(GetParam().homeX, GetParam().homeY);
    // The count of wrong sounds adds up over the taps, so the second tap must find 2 and the third
    // 3. A tap ignored because the last shake is still running would fail here.
    for (int tap = 1; tap <= 3; ++tap) {
        d.tapNode(photo);
        EXPECT_EQ(played(d, sound::Wrong), tap);
    }
    // One second outlasts the 0.7 s shake, so the photo is at rest for the exact comparison.
    // Repeated taps must not leave it displaced.
    d.advance(1.0);
    EXPECT_EQ(photo->position(), home);
    // One more, watched frame by frame: left, right, left, right, left, right, home in 0.7 s.
    d.tapNode(photo);
    float lowest = home.x, highest = home.x;
    int sideChanges = 0, side = 0;
    // The frames have to cover the whole shake, because the last position check wants the photo
    // home again; at 60 frames a second, 48 of them are 0.8 s.
    for (int f = 0; f < 48; ++f) {
        d.frame();
        const float dx = photo->position().x - home.x;
        EXPECT_EQ(photo->position().y, home.y);
        lowest = std::min(lowest, photo->position().x);
        highest = std::max(highest, photo->position().x);
        // Within half a pixel of home the last side is kept, so crossing the middle is not a
        // change of its own. With dx going -10, 0.3, 10 the side goes -1, -1, 1.
        const int now = dx < -0.5f ? -1 : dx > 0.5f ? 1 : side;
        if (now != side) ++sideChanges;
        side = now;
    }
    EXPECT_NEAR(lowest, home.x - 10, 0.5f);
    EXPECT_NEAR(highest, home.x + 10, 0.5f);
    // The first step out from side 0 counts as one change and the five swings after it as five
    // more. The return home adds none, since it falls in the half-pixel band.
    EXPECT_EQ(sideChanges, 6);
    EXPECT_EQ(photo->position(), home);
    EXPECT_FALSE(celebrating());
}

INSTANTIATE_TEST_SUITE_P(
    WrongPhotos, Shake,
    testing::Values(WrongPhoto{3, &Level3_photo1, 680, 315}, WrongPhoto{3, &Level3_photo3, 680, 65},
                    WrongPhoto{5, &Level5_photo2, 400, 250}, WrongPhoto{6, &Level6_photo3, 160, 100},
                    WrongPhoto{8, &Level8_photo1, 325, 255}, WrongPhoto{8, &Level8_photo6, 685, 90}),
    wrongName);

// The shake is in screen pixels and does not grow with the screen. At 1280 pixels for the 800 of
// the design, a scaled shake would reach 16 pixels and miss the half-pixel tolerance.
TEST(Shake, OffsetsStayTenPixelsOnALargeScreen) {
    GameDriver d({1280, 720});
    enterLevel(d, 3);
    const engine::Vec2 home = level::design(680, 315);
    d.tapNode(Level3_photo1);
    float lowest = home.x, highest = home.x;
    for (int f = 0; f < 48; ++f) {
        d.frame();
        lowest = std::min(lowest, Level3_photo1->position().x);
        highest = std::max(highest, Level3_photo1->position().x);
    }
    EXPECT_NEAR(lowest, home.x - 10, 0.5f);
    EXPECT_NEAR(highest, home.x + 10, 0.5f);
}

namespace {
// The sound tells the two kinds of reward apart: sound::Circle for the levels that mark the photo,
// sound::Right for the others.
struct RightPhoto {
    int level;
    engine::ImageButton** photo;
    const char* rewardSound;
};
class RightTwice : public testing::TestWithParam<RightPhoto> {};
}  // namespace

TEST_P(RightTwice, RewardsOnce) {
    GameDriver d;
    enterLevel(d, GetParam().level);
    d.tapNode(*GetParam().photo);
    d.frame();
    // The second tap comes one frame after the first, while the reward has only just begun, so the
    // total must still be that of a single tap.
    d.tapNode(*GetParam().photo);
    // Levels 2 and 9 mark both places of a pair.
    const int rewards = GetParam().level == 2 || GetParam().level == 9 ? 2 : 1;
    EXPECT_EQ(played(d, GetParam().rewardSound), rewards);
}

INSTANTIATE_TEST_SUITE_P(
    RightPhotos, RightTwice,
    testing::Values(RightPhoto{2, &Level2_photo1, sound::Circle}, RightPhoto{3, &Level3_photo2, sound::Right},
                    RightPhoto{5, &Level5_photo4, sound::Right}, RightPhoto{6, &Level6_photo4, sound::Right},
                    RightPhoto{8, &Level8_photo2, sound::Circle}, RightPhoto{9, &Level9_photo3, sound::Circle}),
    [](const testing::TestParamInfo<RightPhoto>& info) { return "Level" + std::to_string(info.param.level); });

TEST(GlideThenCelebrate, WrongPhotosAreDeadWhileTheRightOneGlides) {
    GameDriver d;
    enterLevel(d, 5);
    d.tapNode(Level5_photo4);
    // Dropping the sounds of the right tap leaves only what the wrong photo causes to be counted.
    d.clearAudio();
    d.advance(0.5);
    d.tapNode(Level5_photo1);
    EXPECT_EQ(played(d, sound::Wrong), 0);
}

TEST(Level2Pairs, BothPhotosOfAPairCountOnceAndAllThreePairsAreNeeded) {
    GameDriver d;
    enterLevel(d, 2);
    d.tapNode(Level2_photo1);
    d.tapNode(Level2_photo2);
    // The first photo already rings both places of its pair, so the second one must leave the
    // count at 2 instead of raising it to 4.
    EXPECT_EQ(played(d, sound::Circle), 2);
    EXPECT_TRUE(Level2_photoCheck1);
    // One photo is enough for each of the other two pairs. After this one two pairs are found,
    // which must not yet celebrate.
    d.tapNode(Level2_photo4);
    EXPECT_FALSE(celebrating());
    d.tapNode(Level2_photo10);
    EXPECT_TRUE(AnimRunning);  // level 2 always celebrates with Anim
    EXPECT_FALSE(rainbow_Anim_Running);
}

namespace {
class MissedTap : public testing::TestWithParam<int> {};
}  // namespace

TEST_P(MissedTap, BesideTheButtonsCrossesAtTheFingerAlsoAfterTheSolve) {
    GameDriver d;
    enterLevel(d, GetParam());
    // On an answer button: the button takes the touch.
    d.tapNode(GetParam() == 2 ? Level2_photo1 : Level9_photo1);
    EXPECT_EQ(played(d, sound::Wrong), 0);
    EXPECT_FALSE(cross_Anim_Running);
    // Beside every button.
    d.tapPixel(780, 10);
    EXPECT_EQ(played(d, sound::Wrong), 1);
    EXPECT_TRUE(cross_Anim_Running);
    d.advance(0.5);
    // Solved and celebrating: still a miss.
    DriverPlayer player(d);
    // These are assertions because without a solved level the last tap would only repeat the
    // unsolved case above.
    ASSERT_TRUE(solver::solve(player));
    ASSERT_TRUE(celebrating());
    // The solving sounds and the first miss are dropped, so the count of 1 below belongs to the
    // last tap alone.
    d.clearAudio();
    d.tapPixel(780, 10);
    EXPECT_EQ(played(d, sound::Wrong), 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, MissedTap, testing::Values(2, 9),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

TEST(MissedTap, NotWhileTheMenuTrackPlays) {
    GameDriver d;
    enterLevel(d, 9);
    // Entering the level leaves the menu track paused, so it is started again by hand to bring
    // about the guarded state.
    engine::AudioEngine::instance().resumeBackgroundMusic();
    ASSERT_TRUE(d.musicPlaying());
    d.tapPixel(780, 10);
    d.tapNode(Level9_photo1);  // level 9's answers keep to the menu-track check as well
    EXPECT_TRUE(d.effectsPlayed().empty());
    // The unset check shows that the answer tap was ignored altogether and not merely silenced.
    EXPECT_FALSE(Level9_Check1);
}

TEST(SecondPart, MenusSlideInFromTheRightEdgeInOneAndAHalfSeconds) {
    GameDriver d;
    enterLevel(d, 11);
    engine::Menu* strip = level::menu(d.layer(), {level::picture("Level11_bg_2.png", {1, 1}, 400, 110)});
    tap::slideInSecondPart({strip}, "Level11_Sound_2.mp3");
    EXPECT_EQ(strip->position(), engine::Vec2(800, 110));
    EXPECT_EQ(played(d, "Level11_Sound_2.mp3"), 1);
    // The two waits bracket the end of the slide: at 0.75 s the strip is still on its way, and at
    // 0.75 + 0.8 = 1.55 s it has just passed the 1.5 s and must rest exactly at the origin.
    d.advance(0.75);
    EXPECT_GT(strip->position().x, 0);
    d.advance(0.8);
    EXPECT_EQ(strip->position(), engine::Vec2(0, 0));
}

TEST(SoundOff, TapChoiceReactionsAreSilent) {
    GameDriver d;
    enterLevel(d, 3, /*music=*/false);
    d.tapNode(Level3_photo1);
    d.tapNode(Level3_photo2);
    d.advance(1.0);
    EXPECT_TRUE(d.effectsPlayed().empty());
    // The solved flag proves that the taps were taken, so the empty effect list comes from the
    // sound setting and not from dead buttons.
    EXPECT_TRUE(Level3_checkwin);
}
