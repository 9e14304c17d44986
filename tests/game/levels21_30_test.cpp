// Levels 21 to 30 (each is passed by its solver solution in every_level_test.cpp): the quirks
// where a level differs from its family (timings, guards, what is parked where, silent taps).
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "framework/level_skeleton.h"
#include "framework/sound.h"
#include "levels/page2/page2_globals.h"
#include "solver/driver_player.h"
#include "solver/level_entry.h"
#include "timeline.h"

namespace {

using Op = engine::headless::AudioCall::Op;

// Index in the audio log of the first call of `op` (with `file`) at or after `from`; -1 if none.
int indexOf(const GameDriver& d, Op op, const std::string& file = {}, int from = 0) {
    // Positions in the log stand for time order, so two results can be compared to tell which call
    // came first. An empty file name matches any file, which suits stops.
    const auto& log = d.audio();
    for (int i = from; i < static_cast<int>(log.size()); ++i)
        if (log[i].op == op && (file.empty() || log[i].file == file)) return i;
    return -1;
}

}  // namespace

TEST(Level21, WrongPhotosShakeEvenAfterTheLevelIsSolved) {
    GameDriver d;
    enterLevel(d, 21);
    d.tapNode(Level21_photo1);
    EXPECT_TRUE(celebrating());
    const int stop = indexOf(d, Op::StopAllEffects);
    // Checked on its own because a missing stop gives -1, and the comparison below would then pass
    // for any circle sound.
    EXPECT_GE(stop, 0);
    EXPECT_GT(indexOf(d, Op::PlayEffect, sound::Circle), stop) << "the circle sound follows the stop";
    // Both wrong photos are tapped after the win, and the count of 2 shows that neither was
    // switched off by it.
    d.tapNode(Level21_photo2);
    d.tapNode(Level21_photo3);
    EXPECT_EQ(played(d, sound::Wrong), 2);
    d.advance(0.8);
    EXPECT_EQ(Level21_photo2->position(), level::design(150, 160));
}

TEST(Level22, FourthFindCutsItsCircleAndTheMotherSwimsOffForThreeSeconds) {
    GameDriver d;
    enterLevel(d, 22);
    const engine::Vec2 start = Level22_photo5->position();
    for (engine::ImageButton* duckling : {Level22_photo1, Level22_photo2, Level22_photo3}) d.tapNode(duckling);
    // The first three finds leave the effects alone and the mother still. The stop and the swim
    // belong to the fourth.
    EXPECT_EQ(indexOf(d, Op::StopAllEffects), -1);
    EXPECT_EQ(Level22_photo5->runningActionCount(), 0u);
    // A repeated find adds no sound, so the count stays at 3 instead of reaching 4.
    d.tapNode(Level22_photo3);  // found already
    EXPECT_EQ(played(d, sound::Circle), 3);

    // Empties the log so that both positions compared below come from the fourth find.
    d.clearAudio();
    d.tapNode(Level22_photo4);
    // The reverse of level 21: here the stop comes after the circle sound and so cuts it short.
    EXPECT_GT(indexOf(d, Op::StopAllEffects), indexOf(d, Op::PlayEffect, sound::Circle));
    const double t0 = d.now();
    // The checks at 2.9 s and 3.1 s enclose the 3 s swim. The win must come with its end, not with
    // the tap.
    timeline::runTo(d, t0, 2.9);
    EXPECT_FALSE(celebrating());
    timeline::runTo(d, t0, 3.1);
    EXPECT_TRUE(celebrating());
    EXPECT_EQ(Level22_photo5->position(), engine::Vec2(start.x - 400, start.y));
}

TEST(Level23, ThreeFlashesThenTheCircleAndTheCelebration) {
    GameDriver d;
    enterLevel(d, 23);
    d.tapNode(Level23_photo1);
    // The right sound answers the tap at once, while the circle is held back until the flashes are
    // over.
    EXPECT_EQ(played(d, sound::Right), 1);
    EXPECT_EQ(played(d, sound::Circle), 0);
    d.tapNode(Level23_photo2);  // solved: the wrong photo is dead too
    EXPECT_EQ(played(d, sound::Wrong), 0);
    const double t0 = d.now();
    // Nothing at 2.8 s and both results by 3.05 s put the end of the three flashes at about 3 s.
    timeline::runTo(d, t0, 2.8);
    EXPECT_EQ(played(d, sound::Circle), 0);
    EXPECT_FALSE(celebrating());
    timeline::runTo(d, t0, 3.05);
    EXPECT_EQ(played(d, sound::Circle), 1);
    EXPECT_TRUE(celebrating());
    // A flash that ended part way through its fade would leave the photo dim, so full opacity is
    // checked last.
    EXPECT_EQ(Level23_photo1->opacity(), 255);
}

TEST(Level24, FillingParksThePictureBelowAndOnlyTheSunSpins) {
    GameDriver d;
    enterLevel(d, 24);
    // Neither of these two taps on the sun may fill it or make a sound: the first has no paint,
    // the second the wrong one.
    d.tapNode(Level24_photo5);  // no paint chosen yet
    d.tapNode(Level24_blink2);
    d.tapNode(Level24_photo5);  // green is not the sun's paint
    EXPECT_FALSE(Level24_checkwin1);
    EXPECT_TRUE(d.effectsPlayed().empty());

    // The green chosen above is still active, so this area fills without picking a paint again.
    d.tapNode(Level24_photo6);
    EXPECT_TRUE(Level24_checkwin2);
    EXPECT_EQ(Level24_photo4->position(), level::kPark);
    EXPECT_FALSE(d.onScreen(Level24_photo4));
    // The filled tree is looked up by its image and must have no action running, unlike the sun.
    engine::Node* tree = d.findByImage("Level24_7.png");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->runningActionCount(), 0u);
    EXPECT_TRUE(d.onScreen(Level24_photo6)) << "the area stays in place";

    d.tapNode(Level24_blink1);
    d.tapNode(Level24_photo5);
    EXPECT_TRUE(Level24_checkwin1);
    EXPECT_EQ(Level24_photo3->position(), level::kPark);
    // Timed from the second fill: the celebration waits about 2 s, between the checks at 1.9 s and
    // 2.1 s.
    const double t0 = d.now();
    timeline::runTo(d, t0, 1.9);
    EXPECT_FALSE(celebrating());
    timeline::runTo(d, t0, 2.1);
    EXPECT_TRUE(celebrating());
    EXPECT_EQ(played(d, sound::Right), 2);
}

TEST(Level25, WrongShapesAnswerEvenWhileTheMenuTrackPlaysAndStopTheBlink) {
    GameDriver d;
    enterLevel(d, 25);
    engine::AudioEngine::instance().resumeBackgroundMusic();
    ASSERT_TRUE(d.musicPlaying());
    d.tapNode(Level25_blink3);  // the heart waits for the track to stop
    EXPECT_FALSE(Level25_checkwin);
    // The tag tells whether a shape has been answered: the ignored tap on the heart leaves it at
    // 0, and the wrong shape below turns it to 1.
    EXPECT_EQ(Level25_Menu->tag(), 0);

    d.tapNode(Level25_blink1);
    EXPECT_EQ(played(d, sound::Wrong), 1);
    EXPECT_EQ(Level25_Menu->tag(), 1);
    // The blink gets 0.6 s to come to rest. The menu must also be visible then, since a blink
    // halted in its hidden half would leave the shapes gone.
    d.advance(0.6);
    EXPECT_EQ(Level25_Menu->runningActionCount(), 0u);
    EXPECT_TRUE(Level25_Menu->isVisible());

    engine::AudioEngine::instance().pauseBackgroundMusic();
    d.tapNode(Level25_blink3);
    EXPECT_TRUE(Level25_checkwin);
    EXPECT_TRUE(celebrating());
    // Removes the wrong sound made earlier, so a count of 0 speaks for the tap after the win
    // alone.
    d.clearAudio();
    d.tapNode(Level25_blink2);  // solved: the wrong shapes are dead
    EXPECT_EQ(played(d, sound::Wrong), 0);
}

TEST(Level27, ThreeHopsThenTheCircleThenTheCelebrationWithoutARightSound) {
    GameDriver d;
    enterLevel(d, 27);
    d.tapNode(Level27_photo2);
    // Taken before the two extra taps, so the times below run from the first one. A second tap
    // that restarted the hops would make the circle late.
    const double t0 = d.now();
    d.tapNode(Level27_photo2);  // while it hops
    d.tapNode(Level27_photo1);  // solved: dead
    EXPECT_TRUE(d.effectsPlayed().empty());
    // The circle falls between 1.45 s and 1.55 s, which is three hops of about half a second. The
    // celebration follows some 0.6 s later, between 2.05 s and 2.15 s.
    timeline::runTo(d, t0, 1.45);
    EXPECT_EQ(played(d, sound::Circle), 0);
    timeline::runTo(d, t0, 1.55);
    EXPECT_EQ(played(d, sound::Circle), 1);
    EXPECT_EQ(Level27_photo2->position(), level::design(400, 160));
    timeline::runTo(d, t0, 2.05);
    EXPECT_FALSE(celebrating());
    timeline::runTo(d, t0, 2.15);
    EXPECT_TRUE(celebrating());
    EXPECT_EQ(played(d, sound::Right), 0);
}

TEST(Level28, EachPlacedPieceStopsOnlyItsOwnTargetsBlinkAndTheSecondIsSilent) {
    GameDriver d;
    enterLevel(d, 28);
    d.drag(Level28_photo4->position(), level::design(410, 165));
    EXPECT_TRUE(Level28_photo4_win);
    EXPECT_EQ(played(d, sound::Right), 1);
    // Two seconds are ample for the finished target to stop blinking, while the other target must
    // still have its one action.
    d.advance(2.0);
    EXPECT_EQ(Level28_photo2->runningActionCount(), 0u);
    EXPECT_TRUE(Level28_photo2->isVisible());
    EXPECT_EQ(Level28_photo1->runningActionCount(), 1u) << "the other target still blinks";

    d.clearAudio();
    // The piece is let go at (385, 295) but must rest at (380, 325), so the drop snaps it 5 units
    // left and 30 up.
    d.drag(Level28_photo7->position(), level::design(385, 295));
    EXPECT_TRUE(Level28_photo7_win);
    EXPECT_EQ(Level28_photo7->position(), level::design(380, 325));
    // With the log cleared after the first piece, 0 means that the second one made no right sound,
    // although its flag is set.
    EXPECT_EQ(played(d, sound::Right), 0);
    EXPECT_TRUE(Level28_win);
    EXPECT_TRUE(celebrating());
}

TEST(Level29, MatchedPairsKeepTheirHighlightsAndTheWinWaitsForTheLastLine) {
    GameDriver d;
    enterLevel(d, 29);
    d.tapNode(Level29_photo1);
    d.tapNode(Level29_photo4);
    // Looked up before the line has grown, and the same node is measured again after 0.8 s.
    engine::Node* line = d.findByImage("Level29_Line1.png");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->position(), level::design(400, 180));
    d.advance(0.8);
    EXPECT_TRUE(Level29_checkwin1);
    EXPECT_FLOAT_EQ(line->scaleX(), w1 * 0.6f);

    // The tapped photo ends selected, its partner plain; the done pair keeps that look while the
    // other pair is played, and ignores taps.
    const engine::Vec2 at1 = level::design(180, 280), at4 = level::design(640, 90);
    EXPECT_EQ(Level29_photo4_1->position(), at4);
    EXPECT_EQ(Level29_photo1->position(), at1);
    d.tapNode(Level29_photo2);
    // Photo 1 is already matched, so this tap must neither change its look nor take the selection
    // away from photo 2.
    d.tapNode(Level29_photo1);
    EXPECT_EQ(Level29_photo1->position(), at1);
    EXPECT_EQ(Level29_photo4_1->position(), at4);
    EXPECT_TRUE(Level29_Check2);
    EXPECT_EQ(Level29_photo2_1->position(), level::design(180, 110));
    d.tapNode(Level29_photo3);
    EXPECT_EQ(Level29_photo4_1->position(), at4);
    const double t0 = d.now();
    // The last line is still growing at 0.7 s and done by 0.8 s, so the win comes with its end and
    // not with the tap that made the pair.
    timeline::runTo(d, t0, 0.7);
    EXPECT_FALSE(celebrating());
    timeline::runTo(d, t0, 0.8);
    EXPECT_TRUE(celebrating());
    // The second line ends slightly larger than the first, at 0.65 of w1 instead of 0.6.
    EXPECT_FLOAT_EQ(d.findByImage("Level29_Line2.png")->scaleX(), w1 * 0.65f);
}

TEST(Level30, TheWrongPhotosFadeTogetherAndStayDeadWhileTheRightOneGrows) {
    GameDriver d;
    enterLevel(d, 30);
    d.tapNode(Level30_photo5);
    EXPECT_EQ(played(d, sound::Wrong), 1);
    // Lets the shake of the wrong photo finish before the right one is tapped.
    d.advance(0.8);
    d.clearAudio();
    d.tapNode(Level30_photo2);
    EXPECT_EQ(played(d, sound::Right), 1);
    const double t0 = d.now();
    timeline::runTo(d, t0, 2.05);
    // Just after 2 s the wrong photos' menu has faded out completely, while the right one's is
    // still at full opacity.
    EXPECT_EQ(Level30_Menu_1->opacity(), 0);
    EXPECT_EQ(Level30_Menu_2->opacity(), 255);
    // The faded photo is still there to be tapped, so the silence comes from the solved state.
    d.tapNode(Level30_photo5);
    EXPECT_EQ(played(d, sound::Wrong), 0);
    timeline::runTo(d, t0, 3.95);
    // The win falls at about 4 s: roughly 2 s of fading, then 2 s of growing.
    EXPECT_FALSE(celebrating());
    timeline::runTo(d, t0, 4.05);
    EXPECT_TRUE(celebrating());
    EXPECT_EQ(Level30_photo2->position(), level::design(260, 200));
    // The product is worked out in double and narrowed once, to be compared as a float.
    EXPECT_FLOAT_EQ(Level30_photo2->scaleX(), static_cast<float>(w1 * 0.8));
}
