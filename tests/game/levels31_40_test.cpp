// Levels 31 to 40: every level solves and passes as the solver plays it, silently with sound off;
// then each level's own particulars: the colour levels' blinks, silent fill and dead stop lamp,
// the mark-and-check levels' wrong photos, the hops, level 35's second panel, level 37's lines,
// level 39's exit to x = 2000 and level 40's move then tilt.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/anim_nodes.h"
#include "framework/level_skeleton.h"
#include "framework/sound.h"
#include "levels/page2/page2_globals.h"
#include "level_pass.h"
#include "solver/driver_player.h"
#include "solver/level_entry.h"

// Plays levels 31 to 40 through a simulated driver and checks what a player would see and hear.
// Each test enters a level, taps nodes, moves time on with `advance`, then compares level globals,
// node positions and the audio log. That log grows from tap to tap, so `clearAudio` marks where
// the next count begins, and a check without it covers the earlier taps too. Animation lengths are
// pinned from both sides, with one check just before the expected end and one just after. Levels
// 32, 36 and 38 share one parameterized test fed from a table.
TEST(Level31, FirstColourTapStopsBothBlinksThatThenBlinkOnceForHalfASecond) {
    GameDriver d;
    enterLevel(d, 31);
    EXPECT_EQ(Level31_photo3->tag(), 0);
    d.advance(2.3);
    EXPECT_EQ(Level31_photo3->runningActionCount(), 1u);
    EXPECT_EQ(Level31_photo4->runningActionCount(), 1u);
    d.tapNode(Level31_blink2);  // the hotspot over colour 2 chooses colour 2
    EXPECT_EQ(Level31_photo3->tag(), 1);
    EXPECT_TRUE(Level31_Check2);
    // The last blink is bracketed: still running 0.4 s after the tap, gone at 0.6 s, so it ends at
    // about half a second.
    d.advance(0.4);
    EXPECT_EQ(Level31_photo3->runningActionCount(), 1u);
    EXPECT_EQ(Level31_photo4->runningActionCount(), 1u);
    d.advance(0.2);
    // A braced list in a range-for needs elements of one type, hence the casts. Visibility is
    // checked as well because a blink stopped in its hidden half would leave the photo unseen with
    // no action running.
    for (engine::Node* n : {static_cast<engine::Node*>(Level31_photo3), static_cast<engine::Node*>(Level31_photo4)}) {
        EXPECT_EQ(n->runningActionCount(), 0u);
        EXPECT_TRUE(n->isVisible());
    }
}

TEST(Level31, EachBallTakesItsBoxColourTheLeftOneSilently) {
    GameDriver d;
    enterLevel(d, 31);
    tapButton(d, Level31_photo3);  // colour 1
    EXPECT_EQ(Level31_photo3_1->position(), level::design(404, 270));
    // Colour 1 does not belong to this ball, so its flag stays false. The exact log below also
    // covers this tap, which proves that a wrong fill makes no sound.
    tapButton(d, Level31_photo1);
    EXPECT_FALSE(Level31_checkwin2);
    tapButton(d, Level31_photo2);
    EXPECT_TRUE(Level31_checkwin1);
    EXPECT_EQ(heard(d), std::vector<std::string>{"play " + std::string(sound::Right)});
    ASSERT_NE(d.findByImage("Level31_2.png"), nullptr);
    EXPECT_EQ(d.findByImage("Level31_2.png")->position(), level::design(500, 60));

    tapButton(d, Level31_photo4);  // colour 2: the looks swap back
    EXPECT_EQ(Level31_photo3->position(), level::design(404, 270));
    EXPECT_EQ(Level31_photo3_1->position(), level::kPark);
    EXPECT_EQ(Level31_photo4->position(), level::kPark);
    EXPECT_EQ(Level31_photo4_1->position(), level::design(404, 180));
    // The first fill already played the right sound; clearing here makes the zero count below
    // speak of the second fill alone.
    d.clearAudio();
    tapButton(d, Level31_photo1);
    EXPECT_TRUE(Level31_checkwin2);
    ASSERT_NE(d.findByImage("Level31_3.png"), nullptr);
    EXPECT_EQ(d.findByImage("Level31_3.png")->position(), level::design(300, 60));
    EXPECT_EQ(played(d, sound::Right), 0);
    EXPECT_EQ(heard(d).front(), "stop");
    EXPECT_TRUE(celebrating());
}

namespace {

// A mark-and-check level: its right photos with their circles, its wrong photos with the right
// photos (indices into `right`) whose finding stops them.
struct Right {
    // Holds the address of the level's global, not its value: the table is built at program start,
    // before a test has entered a level, so the button is looked up only when it is tapped.
    engine::ImageButton** photo;
    // Place of the circle in design coordinates; `size` is multiplied by `w1` to give the expected
    // scale.
    float x, y, size;
};
struct Wrong {
    engine::ImageButton** photo;
    // Home position in design coordinates, where the photo must stand again after a shake.
    float x, y;
    // All the listed photos must be found before this one falls silent; an empty list would count
    // as stopped from the start.
    std::vector<int> stoppedBy;
};
struct MarkLevel {
    int level;
    std::vector<Right> right;
    std::vector<Wrong> wrong;
};

// In level 38 each wrong photo depends on one right photo, in 32 and 36 on all of them. Traced for
// level 38: photo 5 (index 1) is found first, which silences photos 4 and 6 while 1 and 2 still
// shake; photo 3 (index 0) then silences those two.
const MarkLevel kMarkLevels[] = {
    {32,
     {{&Level32_photo2, 320, 60, 0.35f}, {&Level32_photo4, 640, 60, 0.35f}},
     {{&Level32_photo1, 160, 60, {0, 1}}, {&Level32_photo3, 480, 60, {0, 1}}}},
    {36,
     {{&Level36_photo1, 200, 290, 0.5f},
      {&Level36_photo3, 600, 290, 0.5f},
      {&Level36_photo4, 200, 100, 0.5f},
      {&Level36_photo6, 600, 100, 0.5f}},
     {{&Level36_photo2, 400, 290, {0, 1, 2, 3}}, {&Level36_photo5, 400, 110, {0, 1, 2, 3}}}},
    {38,
     {{&Level38_photo3, 200, 75, 0.5f}, {&Level38_photo5, 600, 180, 0.5f}},
     {{&Level38_photo1, 200, 290, {0}},
      {&Level38_photo2, 200, 180, {0}},
      {&Level38_photo4, 600, 290, {1}},
      {&Level38_photo6, 600, 70, {1}}}},
};

class MarkAndCheck : public testing::TestWithParam<MarkLevel> {};

// Names the cases Level32, Level36 and Level38 instead of by index; test names must be unique, so
// a level may stand in the table only once.
std::string markName(const testing::TestParamInfo<MarkLevel>& info) {
    return "Level" + std::to_string(info.param.level);
}

}  // namespace

// Right photos are found last to first: each marks its own place once; a wrong photo shakes
// until the right photos that answer its question are found; the last circle's sound is cut by
// the win's stop.
TEST_P(MarkAndCheck, EachRightPhotoMarksOnceAndWrongPhotosDieWithTheirQuestion) {
    GameDriver d;
    const MarkLevel& m = GetParam();
    enterLevel(d, m.level);
    std::vector<bool> found(m.right.size(), false);
    // Counts down with a signed index, since an unsigned one would wrap at zero and not end the
    // loop. Index 0 is therefore the winning tap.
    for (int i = static_cast<int>(m.right.size()) - 1; i >= 0; --i) {
        const Right& r = m.right[i];
        d.clearAudio();
        d.tapNode(*r.photo);
        found[i] = true;
        ASSERT_NE(circle_Sprite_batch, nullptr);
        EXPECT_EQ(circle_Sprite_batch->position(), level::design(r.x, r.y));
        EXPECT_FLOAT_EQ(circle_Sprite_batch->scaleX(), r.size * w1);
        const auto log = heard(d);
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log[0], "play " + std::string(sound::Circle));
        if (i == 0) {
            ASSERT_GE(log.size(), 2u);
            EXPECT_EQ(log[1], "stop");
            EXPECT_TRUE(celebrating());
        } else {
            EXPECT_FALSE(celebrating());
            // No clearing before this second tap, so a count of one covers both taps.
            d.tapNode(*r.photo);
            EXPECT_EQ(played(d, sound::Circle), 1) << "a found photo marks once";
        }
        for (const Wrong& w : m.wrong) {
            // Starts true and is kept only while each listed photo is found, giving the expected
            // count of wrong sounds: 0 when stopped, 1 otherwise.
            bool stopped = true;
            for (int k : w.stoppedBy) stopped = stopped && found[k];
            d.clearAudio();
            d.tapNode(*w.photo);
            EXPECT_EQ(played(d, sound::Wrong), stopped ? 0 : 1) << "level " << m.level << " after right " << i;
            // Lets a shake finish, so that the photo is back home for the check and still for the
            // next round.
            d.advance(0.8);
            EXPECT_EQ((*w.photo)->position(), level::design(w.x, w.y));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, MarkAndCheck, testing::ValuesIn(kMarkLevels), markName);

TEST(Level33, StopLampIsDeadUntilThePaintIsChosenThenShakes) {
    GameDriver d;
    enterLevel(d, 33);
    const engine::Vec2 home = level::design(720, 240);
    tapButton(d, Level33_photo1);
    tapButton(d, Level33_photo2);
    // Neither lamp has an effect yet: the go lamp tapped here must not win the level before the
    // paint is chosen.
    d.advance(0.2);
    EXPECT_TRUE(d.effectsPlayed().empty());
    EXPECT_EQ(Level33_photo1->runningActionCount(), 0u);
    EXPECT_FALSE(Level33_checkwin);

    tapButton(d, Level33_photo3);
    EXPECT_EQ(Level33_photo3->tag(), 1);
    EXPECT_EQ(Level33_photo3->position(), level::kPark);
    EXPECT_EQ(Level33_photo3_1->position(), level::design(680, 180));
    d.advance(0.25);
    EXPECT_EQ(Level33_photo3->runningActionCount(), 0u) << "the stop blink lasts 0.2 s";

    tapButton(d, Level33_photo1);
    EXPECT_EQ(played(d, sound::Wrong), 1);
    d.advance(0.8);
    EXPECT_EQ(Level33_photo1->position(), home);
}

TEST(Level33, GoLampStopsEffectsBeforeItsSoundAndThenNothingReacts) {
    GameDriver d;
    enterLevel(d, 33);
    tapButton(d, Level33_photo3);
    // Drops whatever the choice of paint logged, so that entry 0 is the first thing the go lamp
    // causes.
    d.clearAudio();
    tapButton(d, Level33_photo2);
    const auto log = heard(d);
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "stop");
    EXPECT_EQ(log[1], "play " + std::string(sound::Right));
    EXPECT_TRUE(Level33_checkwin);
    ASSERT_NE(d.findByImage("Level33_3.png"), nullptr);
    EXPECT_EQ(d.findByImage("Level33_3.png")->position(), level::design(720, 120));
    EXPECT_TRUE(celebrating());
    d.clearAudio();
    tapButton(d, Level33_photo1);
    tapButton(d, Level33_photo3_1);
    EXPECT_EQ(played(d, sound::Wrong), 0);
    EXPECT_EQ(Level33_photo1->runningActionCount(), 0u);
}

TEST(Level34, WrongPhotoFadesAndDiesWhileTheRightOneHopsToTheMiddle) {
    GameDriver d;
    enterLevel(d, 34);
    d.tapNode(Level34_photo1);
    EXPECT_EQ(heard(d), (std::vector<std::string>{"stop", "play " + std::string(sound::Right)}));
    // The fade is over by 2.1 s, but the invisible photo is still tapped to show that it no longer
    // answers. With the 0.7 s below, 2.8 s have passed and the hop is unfinished; 0.3 s more takes
    // it past 3 s.
    d.advance(2.1);
    EXPECT_EQ(Level34_photo2->opacity(), 0);
    d.clearAudio();
    d.tapNode(Level34_photo2);
    EXPECT_EQ(played(d, sound::Wrong), 0);
    d.advance(0.7);
    EXPECT_FALSE(celebrating()) << "the hop lasts 3 s";
    d.advance(0.3);
    EXPECT_EQ(Level34_photo1->position(), level::design(400, 170));
    EXPECT_TRUE(celebrating());
}

TEST(Level35, PanelWaitsOutsideAndArrivesFourAndAHalfSecondsAfterTheRightTap) {
    GameDriver d;
    enterLevel(d, 35);
    for (engine::Node* n : {Level35_photo4, Level35_photo5, Level35_photo6, Level35_photo7})
        EXPECT_FALSE(d.onScreen(n));
    // The panel's own offset, compared without `level::design`; it is (0, 0) once the panel has
    // arrived.
    EXPECT_EQ(Level35_Menu_2->position(), engine::Vec2(800, 180));
    d.tapNode(Level35_photo1);
    EXPECT_EQ(played(d, sound::Wrong), 1);
    d.advance(0.8);

    d.clearAudio();
    d.tapNode(Level35_photo2);
    EXPECT_EQ(heard(d), std::vector<std::string>{"stop"}) << "no right sound";
    d.tapNode(Level35_photo3);  // the upper row is done
    EXPECT_EQ(played(d, sound::Wrong), 0);
    // Timeline from the right tap: nothing at 2.85 s, circle and second question by 3.05 s, panel
    // still moving at 4.35 s and in place by 4.55 s.
    d.advance(2.85);
    EXPECT_EQ(played(d, "Level35_Sound_2.mp3"), 0);
    d.advance(0.2);
    EXPECT_EQ(played(d, sound::Circle), 1);
    EXPECT_EQ(played(d, "Level35_Sound_2.mp3"), 1);
    d.advance(1.3);
    EXPECT_NE(Level35_Menu_2->position(), engine::Vec2(0, 0));
    d.advance(0.2);
    EXPECT_EQ(Level35_Menu_2->position(), engine::Vec2(0, 0));
    for (engine::Node* n : {Level35_photo4, Level35_photo5, Level35_photo6, Level35_photo7})
        EXPECT_TRUE(d.onScreen(n));
}

TEST(Level35, PanelBackgroundShakesPhotoSixAndTheSecondAnswerHopsWithoutTheRightSound) {
    GameDriver d;
    enterLevel(d, 35);
    d.tapNode(Level35_photo2);
    // Just past the 4.5 s the panel needs, as its photos can't be tapped before it arrives.
    d.advance(4.6);
    d.clearAudio();
    d.tapDesign(260, 180);  // on the ribbon, between the photos
    EXPECT_EQ(played(d, sound::Wrong), 1);
    EXPECT_GT(Level35_photo6->runningActionCount(), 0u);
    d.advance(0.8);
    EXPECT_EQ(Level35_photo6->position(), level::design(620, 100));

    d.clearAudio();
    d.tapNode(Level35_photo4);
    EXPECT_EQ(heard(d), std::vector<std::string>{"stop"});
    d.tapNode(Level35_photo5);
    EXPECT_EQ(played(d, sound::Wrong), 0);
    d.advance(3.05);
    EXPECT_EQ(played(d, sound::Circle), 1);
    EXPECT_FALSE(celebrating());
    // The circle comes by 3.05 s without a win; the celebration follows by 3.65 s.
    d.advance(0.6);
    EXPECT_TRUE(celebrating());
}

TEST(Level37, PairThreeFromTheRightGrowsItsOwnLineAndIsDoneThroughItsLeftCallBack) {
    GameDriver d;
    enterLevel(d, 37);
    d.tapNode(Level37_photo4);
    d.tapNode(Level37_photo3);
    engine::Node* line = d.findByImage("Level37_Line2.png");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->position(), level::design(400, 165));
    // The match alone does not finish the pair: the flag is set only once the line has grown,
    // within the next 0.8 s.
    EXPECT_FALSE(Level37_check3);
    d.advance(0.8);
    EXPECT_TRUE(Level37_check3);
    EXPECT_FLOAT_EQ(line->scaleX(), w1 * 0.7f);
    EXPECT_TRUE(d.effectsPlayed().empty());
    // The done pair keeps its looks and ignores taps; the other pairs still play.
    const engine::Vec2 left = Level37_photo3_1->position(), right = Level37_photo4->position();
    // Both ends of the finished pair are tapped; a renewed selection would swap a look and so move
    // one of them.
    d.tapNode(Level37_photo3_1);
    d.tapNode(Level37_photo4);
    EXPECT_EQ(Level37_photo3_1->position(), left);
    EXPECT_EQ(Level37_photo4->position(), right);
    d.tapNode(Level37_photo1);
    EXPECT_TRUE(Level37_CheckWin1);
    EXPECT_EQ(Level37_photo1_1->position(), level::design(140, 290));
}

TEST(Level39, BothPhotosLeaveEvenAWideScreenAndTheNewPictureHopsToTheMiddle) {
    // At a width of 2400, an exit to x = 2000 without scaling would leave the photos on the
    // screen, so this size shows that the distance scales too.
    GameDriver d({2400, 1440});
    enterLevel(d, 39);
    d.tapNode(Level39_photo2);
    EXPECT_EQ(heard(d), (std::vector<std::string>{"stop", "play " + std::string(sound::Right)}));
    EXPECT_FALSE(d.onScreen(Level39_photo1));
    EXPECT_FALSE(d.onScreen(Level39_photo2));
    engine::Node* picture = d.findByImage("Level39_3.png");
    ASSERT_NE(picture, nullptr);
    d.advance(1.9);
    EXPECT_FALSE(celebrating());
    d.advance(0.15);
    EXPECT_EQ(picture->position(), level::design(400, 180));
    EXPECT_TRUE(celebrating());
}

TEST(Level40, RightPhotoMovesThenTiltsAndTheWinComesWhenTheTiltEnds) {
    GameDriver d;
    enterLevel(d, 40);
    d.tapNode(Level40_photo2);
    EXPECT_EQ(heard(d), (std::vector<std::string>{"stop", "play " + std::string(sound::Right)}));
    d.advance(2.0);
    EXPECT_EQ(Level40_photo2->position(), level::design(280, 180));
    // The tilt turns 45 degrees in 2 s, or 22.5 a second, so the tolerance of 1.5 allows for a few
    // frames of it having begun.
    EXPECT_NEAR(Level40_photo2->rotation(), 0, 1.5f);
    d.clearAudio();
    d.tapNode(Level40_photo1);
    EXPECT_EQ(played(d, sound::Wrong), 0);
    d.advance(1.0);
    const float halfway = Level40_photo2->rotation();
    // Accepts both ways of writing the same angle, -22.5 or 337.5; a clockwise tilt would give
    // +22.5 and fail.
    EXPECT_TRUE(std::abs(halfway + 22.5f) < 2 || std::abs(halfway - 337.5f) < 2) << "counter-clockwise: " << halfway;
    d.advance(0.8);
    EXPECT_FALSE(celebrating());
    d.advance(0.2);
    const float tilt = Level40_photo2->rotation();
    // Exact comparison: the tilt must land on its end value, not merely near it.
    EXPECT_TRUE(tilt == -45 || tilt == 315) << tilt;
    EXPECT_TRUE(celebrating());
    // The wrong photo was tapped during the tilt and has not left its place.
    EXPECT_EQ(Level40_photo1->position(), level::design(680, 310));
}
