// Levels 56 to 60: each level solves and passes as the solver plays it, silently with sound off,
// and level 60's pass returns to page 3 of the level select every time; then each level's own
// particulars: level 56's crossed targets, level 57's wrong photos that never stop, level 58's
// glide with the snail dead from the right tap on, level 59's blink ended by any first tap and
// its small circle, level 60's second set brought in once, whichever first answer comes last.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio.h"
#include "framework/anim_nodes.h"
#include "framework/level_skeleton.h"
#include "framework/sound.h"
#include "levels/page3/page3_globals.h"
#include "level_pass.h"
#include "solver/level_entry.h"
#include "timeline.h"

namespace {

// How many buttons show this image.
int showing(const GameDriver& d, const std::string& image) {
    // Only ImageButton nodes count, compared by their normal image, so a plain sprite showing the
    // same picture adds nothing.
    int n = 0;
    for (engine::Node* node : d.nodes())
        if (auto* b = dynamic_cast<engine::ImageButton*>(node); b && b->normalImage() == image) ++n;
    return n;
}

}  // namespace

// The end of the game, as often as it is played: page 3 of the level select, the menu track back
// with sound on, "Level" 61.
class Level60End : public testing::TestWithParam<bool> {};

// Both rounds run in one driver without a restart, so anything the first win leaves behind would
// make the second round fail.
TEST_P(Level60End, EveryWinReturnsToPageThreeWithTheMenuTrackWhenSoundIsOn) {
    const bool music = GetParam();
    GameDriver d;
    enterLevel(d, 60, music);
    DriverPlayer player(d);
    for (int round = 1; round <= 2; ++round) {
        ASSERT_TRUE(solver::solveAndPass(player)) << "round " << round;
        // Page_status counts pages from zero, so 2 here and shownPage() 3 below mean the same
        // page. This is an assertion that ends the test because the button callback used further
        // down belongs to that page.
        ASSERT_EQ(Page_status, 2) << "round " << round;
        EXPECT_EQ(currentLevel, 0);
        EXPECT_EQ(shownPage(), 3);
        EXPECT_EQ(d.storedInt("Level"), 61);
        EXPECT_EQ(d.musicPlaying(), music);
        if (!music) {
            EXPECT_TRUE(d.effectsPlayed().empty());
        }
        // The callback is looked up by zero-based page and button: with twenty buttons to a page,
        // [2][19] is 2 * 20 + 19 + 1 = 60. It is called directly on the layer, without a touch.
        d.advance(0.5);
        (d.layer()->*levelButtonCallback[2][19])(nullptr);  // level 60's button again
        d.frame();
        ASSERT_EQ(currentLevel, 60);
        EXPECT_FALSE(d.musicPlaying());
    }
}

// testing::Bool() supplies false and true as the music setting, which the lambda turns into the
// suffixes Off and On.
INSTANTIATE_TEST_SUITE_P(Sound, Level60End, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "On" : "Off"); });

// Read this test by drop point, not by the number in a flag. Photo 3 belongs at (500, 80), where
// it stops photo 2's blink and sets photo1_win; photo 5 belongs at (140, 80) and sets photo2_win.
TEST(Level56, EachRightPieceFillsTheOtherSidesHoleAndStopsOnlyThatHolesBlink) {
    GameDriver d;
    enterLevel(d, 56);
    const engine::Vec2 home3 = level::design(320, 290);
    // The orange on the left hole (the ball's) is a wrong drop.
    d.drag(Level56_photo3->position(), level::design(140, 80));
    EXPECT_FALSE(Level56_photo1_win);
    EXPECT_EQ(played(d, sound::Wrong), 1);
    d.advance(0.6);
    EXPECT_EQ(Level56_photo3->position(), home3);

    d.clearAudio();
    d.drag(Level56_photo3->position(), level::design(500, 80));
    EXPECT_TRUE(Level56_photo1_win) << "the flag of photo 1, though it fills photo 2";
    EXPECT_EQ(Level56_photo3->position(), level::design(500, 80));
    EXPECT_EQ(played(d, sound::Right), 1);
    d.advance(0.6);
    EXPECT_EQ(Level56_photo2->runningActionCount(), 0u);
    // A blink works by switching visibility, so a count of zero actions is not enough: stopped in
    // its hidden phase, the hole would stay invisible.
    EXPECT_TRUE(Level56_photo2->isVisible());
    EXPECT_EQ(Level56_photo1->runningActionCount(), 1u) << "the ball's hole still blinks";
    d.drag(Level56_photo3->position(), level::design(140, 80));  // placed: no longer grabbed
    EXPECT_EQ(Level56_photo3->position(), level::design(500, 80));
    EXPECT_FALSE(celebrating());

    d.drag(Level56_photo5->position(), level::design(140, 80));
    EXPECT_TRUE(Level56_photo2_win);
    EXPECT_EQ(Level56_photo5->position(), level::design(140, 80));
    // No time is advanced after the second drop, so the win must be set by the drop itself and not
    // by a later animation.
    EXPECT_TRUE(Level56_win);
    EXPECT_TRUE(celebrating());
}

TEST(Level57, WrongPhotosShakeOnAfterBothAnswersAreFound) {
    GameDriver d;
    enterLevel(d, 57);
    d.tapNode(Level57_photo1);
    d.tapNode(Level57_photo4);
    EXPECT_EQ(played(d, sound::Circle), 2);
    EXPECT_TRUE(celebrating());
    for (engine::ImageButton* wrong : {Level57_photo2, Level57_photo3}) {
        // Clearing inside the loop makes the expected count of one belong to this photo alone.
        d.clearAudio();
        d.tapNode(wrong);
        EXPECT_EQ(played(d, sound::Wrong), 1);
        EXPECT_GT(wrong->runningActionCount(), 0u);
    }
    // By now both shakes have ended, and each photo must be back exactly where it started, without
    // drift. The level is also still 57: celebrating does not leave it within this time.
    d.advance(0.75);
    EXPECT_EQ(Level57_photo2->position(), level::design(300, 240));
    EXPECT_EQ(Level57_photo3->position(), level::design(500, 180));
    EXPECT_EQ(currentLevel, 57);
}

TEST(Level58, CaterpillarGlidesAndGrowsForFourSecondsWhileTheSnailFadesAndIsDead) {
    GameDriver d;
    enterLevel(d, 58);
    d.tapNode(Level58_photo1);
    EXPECT_EQ(played(d, sound::Wrong), 1);
    d.advance(0.8);

    d.clearAudio();
    d.tapNode(Level58_photo2);
    // Every later checkpoint is an offset from this moment, not a step from the previous one, so
    // time spent on the taps in between does not shift the checks.
    const double t0 = d.now();
    EXPECT_EQ(heard(d), (std::vector<std::string>{"stop", "play " + std::string(sound::Right)}));
    // The flag is set by the tap, about four seconds before the celebration. It means the answer
    // has been given, not that the animation has finished.
    EXPECT_TRUE(Level58_checkwin);
    d.tapNode(Level58_photo2);  // once only
    timeline::runTo(d, t0, 0.5);
    d.tapNode(Level58_photo1);  // while it fades
    // The snail is still partly visible here, so the tap above is ignored because of the level's
    // state and not because the picture is gone.
    EXPECT_GT(Level58_photo1->opacity(), 0);
    timeline::runTo(d, t0, 1.1);
    EXPECT_EQ(Level58_photo1->opacity(), 0);
    d.tapNode(Level58_photo1);  // faded
    // An unchanged position shows that neither tap started a shake.
    EXPECT_EQ(Level58_photo1->position(), level::design(200, 190));
    timeline::runTo(d, t0, 2.05);
    // The caterpillar has reached its goal by 2.05 s, yet the win must wait until between 3.9 and
    // 4.05 s, so arriving is not enough to solve the level.
    EXPECT_EQ(Level58_photo2->position(), level::design(400, 200));
    timeline::runTo(d, t0, 3.9);
    EXPECT_FALSE(celebrating());
    timeline::runTo(d, t0, 4.05);
    EXPECT_TRUE(celebrating());
    // Both axes are scaled by the width factor w1, so the picture keeps its proportions on a
    // screen where w1 and h1 differ.
    EXPECT_FLOAT_EQ(Level58_photo2->scaleX(), static_cast<float>(w1 * 0.7));
    EXPECT_FLOAT_EQ(Level58_photo2->scaleY(), static_cast<float>(w1 * 0.7));
    EXPECT_EQ(played(d, sound::Wrong), 0);
    EXPECT_EQ(played(d, sound::Circle), 0);
    EXPECT_EQ(played(d, sound::Right), 1);
}

TEST(Level59, AWrongFirstTapEndsTheBlinkAndTheRightTapLeavesTheSteadyMenuAlone) {
    GameDriver d;
    enterLevel(d, 59);
    // The menu's tag records the state of the blink: 0 while it still runs, 1 once a first tap has
    // ended it.
    EXPECT_EQ(Level59_Menu->tag(), 0);
    EXPECT_EQ(Level59_Menu->runningActionCount(), 1u);
    EXPECT_EQ(Level59_blink1->parent()->parent(), d.layer());
    EXPECT_EQ(d.layer()->children().back().get(), Level59_blink1->parent()) << "hotspots on top";

    d.tapNode(Level59_blink2);
    EXPECT_EQ(played(d, sound::Wrong), 1);
    EXPECT_EQ(Level59_Menu->tag(), 1);
    EXPECT_GT(Level59_photo2->runningActionCount(), 0u) << "the ice cream shakes";
    d.advance(0.25);
    EXPECT_EQ(Level59_Menu->runningActionCount(), 0u) << "one short blink of 0.2 s";
    EXPECT_TRUE(Level59_Menu->isVisible());

    d.clearAudio();
    d.tapNode(Level59_blink1);
    // The tag is already 1 from the wrong tap, so this tap must not start another short blink; the
    // count is therefore checked at once, with no time advanced.
    EXPECT_TRUE(Level59_checkwin);
    EXPECT_EQ(Level59_Menu->runningActionCount(), 0u);
    EXPECT_TRUE(Level59_Menu->isVisible());
    ASSERT_NE(circle_Sprite_batch, nullptr);
    EXPECT_FLOAT_EQ(circle_Sprite_batch->scaleX(), 0.15f * w1);
    EXPECT_EQ(circle_Sprite_batch->position(), level::design(540, 330));
    EXPECT_TRUE(celebrating());
    // Only the first two entries are fixed, since the celebration may add sounds of its own after
    // them.
    const std::vector<std::string> win = heard(d);
    ASSERT_GE(win.size(), 2u);
    EXPECT_EQ(win[0], "stop");
    EXPECT_EQ(win[1], "play " + std::string(sound::Circle));

    d.clearAudio();
    d.tapNode(Level59_blink2);  // solved: dead
    EXPECT_EQ(played(d, sound::Wrong), 0);
}

namespace {

// The fields hold addresses of the global button pointers, because the parameters are built before
// a level is entered. Dereference them only after enterLevel has created the buttons.
struct FirstSetOrder {
    engine::ImageButton** first;
    engine::ImageButton** second;
    // Used as the test name's suffix, so it must be unique and contain only letters, digits or
    // underscores.
    const char* name;
};
class Level60FirstSet : public testing::TestWithParam<FirstSetOrder> {};

}  // namespace

TEST_P(Level60FirstSet, TheTapThatCompletesItBringsInTheSecondSetOnce) {
    GameDriver d;
    enterLevel(d, 60);
    const char* const secondSet[] = {"Level60_bg_2.png", "Level60_5.png", "Level60_6.png", "Level60_7.png",
                                     "Level60_8.png"};
    d.tapNode(*GetParam().first);
    // Repeating the same answer must not count as finding the second one: still one circle, and no
    // second set.
    d.tapNode(*GetParam().first);
    EXPECT_EQ(played(d, sound::Circle), 1);
    for (const char* image : secondSet) EXPECT_EQ(showing(d, image), 0) << image;
    // Set 1's wrong photos answer until both of its answers are found.
    d.tapNode(Level60_photo2);
    EXPECT_EQ(played(d, sound::Wrong), 1);
    d.advance(0.8);

    d.clearAudio();
    d.tapNode(*GetParam().second);
    EXPECT_EQ(heard(d), (std::vector<std::string>{"play " + std::string(sound::Circle), "play Level60_Sound_2.mp3"}));
    for (const char* image : secondSet) EXPECT_EQ(showing(d, image), 1) << image;
    engine::Node* panelMenu = Level60_bg_2->parent();
    engine::Node* photoMenu = Level60_photo5->parent();
    // The panel and the photos sit in two separate menus, added in that order, so the photos lie
    // above the panel.
    ASSERT_NE(panelMenu, photoMenu);
    EXPECT_EQ(panelMenu->children().size(), 1u);
    ASSERT_EQ(photoMenu->children().size(), 4u);
    const engine::ImageButton* inOrder[] = {Level60_photo5, Level60_photo6, Level60_photo7, Level60_photo8};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(photoMenu->children()[i].get(), inOrder[i]);
    const auto& layerChildren = d.layer()->children();
    ASSERT_GE(layerChildren.size(), 2u);
    EXPECT_EQ(layerChildren[layerChildren.size() - 2].get(), panelMenu);
    EXPECT_EQ(layerChildren.back().get(), photoMenu);
    // Both set off together from (window width, 110 design) a frame ago, straight for the origin.
    const engine::Vec2 setOff = photoMenu->position();
    EXPECT_EQ(panelMenu->position(), setOff);
    EXPECT_GT(setOff.x, 0.98f * size.width);
    // On the straight line to the origin y / x stays 110 * h1 / width; multiplying out avoids the
    // division. With width 800 and h1 1, x = 796 goes with y = 109.45, and both products are
    // 87560.
    EXPECT_NEAR(setOff.y * size.width, setOff.x * 110 * h1, 1.0f);
    // The panel's own position is relative to its menu and stays fixed while the menu moves.
    EXPECT_EQ(Level60_bg_2->position(), engine::Vec2(size.width / 2, 110 * h1));

    // Neither first answer brings it in again, and set 1's wrong photos are dead now.
    d.clearAudio();
    d.tapNode(Level60_photo1);
    d.tapNode(Level60_photo3);
    d.tapNode(Level60_photo2);
    d.tapNode(Level60_photo4);
    EXPECT_TRUE(heard(d).empty());
    EXPECT_EQ(showing(d, "Level60_bg_2.png"), 1);

    // Once the slide is over both menus rest at the origin, so the photos' own positions are also
    // their places on the screen.
    d.advance(1.55);
    EXPECT_EQ(panelMenu->position(), engine::Vec2(0, 0));
    EXPECT_EQ(photoMenu->position(), engine::Vec2(0, 0));
    EXPECT_EQ(Level60_photo5->position(), level::design(130, 90));
    EXPECT_EQ(Level60_photo8->position(), level::design(670, 90));
}

INSTANTIATE_TEST_SUITE_P(Orders, Level60FirstSet,
                         testing::Values(FirstSetOrder{&Level60_photo1, &Level60_photo3, "TeddyThenKite"},
                                         FirstSetOrder{&Level60_photo3, &Level60_photo1, "KiteThenTeddy"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Level60, SecondSetAnswersOnceEachAndItsWrongPhotosStopWithTheWin) {
    GameDriver d;
    enterLevel(d, 60);
    d.tapNode(Level60_photo1);
    d.tapNode(Level60_photo3);
    // The second set has to finish sliding in before its photos are tapped at their final places.
    d.advance(1.6);

    d.clearAudio();
    // A wrong photo, then the same right photo twice: one wrong sound and one circle show that the
    // repeated answer is ignored.
    d.tapNode(Level60_photo6);
    d.tapNode(Level60_photo5);
    d.tapNode(Level60_photo5);
    EXPECT_EQ(played(d, sound::Wrong), 1);
    EXPECT_EQ(played(d, sound::Circle), 1);
    EXPECT_TRUE(Level60_win3);
    d.tapNode(Level60_photo8);
    EXPECT_EQ(played(d, sound::Wrong), 2) << "still open with one answer to find";
    EXPECT_FALSE(celebrating());
    d.advance(0.8);

    d.clearAudio();
    d.tapNode(Level60_photo7);
    const std::vector<std::string> win = heard(d);
    // The order is the reverse of level 59's: here the circle sounds first and the stop follows.
    ASSERT_GE(win.size(), 2u);
    EXPECT_EQ(win[0], "play " + std::string(sound::Circle));
    EXPECT_EQ(win[1], "stop");
    EXPECT_TRUE(celebrating());
    d.clearAudio();
    d.tapNode(Level60_photo6);
    d.tapNode(Level60_photo8);
    EXPECT_EQ(played(d, sound::Wrong), 0);
}
