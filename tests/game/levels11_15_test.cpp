// Levels 11 to 15 where they differ from their families: which photos wait for the menu track,
// every wrong photo coming home to where it was built, the second questions of levels 11 and 14
// (sliding in, answering while they slide, the circle's sound cut in 14, the small star answering
// twice), level 12's speaking cake and floating balloons, level 13's wrong photos that keep
// shaking until both answers are found, and level 15 starting with no piece held.
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "framework/level_skeleton.h"
#include "framework/sound.h"
#include "levels/page1/page1_globals.h"
#include "pages/level_select.h"
#include "solver/driver_player.h"
#include "solver/level_entry.h"

namespace {

using Op = engine::headless::AudioCall::Op;

// Taps the first question's right photo and lets the second one slide in.
void toSecondQuestion(GameDriver& d, int level) {
    // Any level but 11 is treated as 14, so this is for those two levels alone.
    d.tapNode(level == 11 ? Level11_photo3 : Level14_photo2);
    // The menus need 1.5 s to reach the origin, so 1.6 s leaves them at rest. The log is then
    // emptied, and the callers' sound counts start at zero with the second question.
    d.advance(1.6);
    d.clearAudio();
}

// The photos are held as addresses of the level's globals because this table is filled before a
// level is built. The test reads through them after enterLevel.
struct GuardCase {
    int level;
    engine::ImageButton** wrong;
    engine::ImageButton** right;
    Flag* rightFlag;
    bool wrongWaits, rightWaits;  // for the menu track
};

class MenuTrackGuard : public testing::TestWithParam<GuardCase> {};

}  // namespace

// The track is resumed after the level is entered and plays through both taps. Level 13 shows the
// mixed case: its wrong photo sounds at once (count 1), while its right photo leaves the flag at
// 0.
TEST_P(MenuTrackGuard, OnlyTheMarkedPhotosWaitWhileTheTrackPlays) {
    const GuardCase& c = GetParam();
    GameDriver d;
    enterLevel(d, c.level);
    engine::AudioEngine::instance().resumeBackgroundMusic();
    ASSERT_TRUE(d.musicPlaying());
    d.tapNode(*c.wrong);
    EXPECT_EQ(played(d, sound::Wrong), c.wrongWaits ? 0 : 1);
    d.tapNode(*c.right);
    EXPECT_EQ(*c.rightFlag != 0, !c.rightWaits);
}

// The level number alone names a case, which works while a level has one row. Test names within a
// suite must be unique.
INSTANTIATE_TEST_SUITE_P(
    Levels, MenuTrackGuard,
    testing::Values(GuardCase{11, &Level11_photo1, &Level11_photo3, &Level11_checkwin1, true, true},
                    GuardCase{12, &Level12_photo2, &Level12_photo1, &Level12_checkwin1, false, false},
                    GuardCase{13, &Level13_photo2, &Level13_photo1, &Level13_checkwin2, false, true},
                    GuardCase{14, &Level14_photo1, &Level14_photo2, &Level14_checkwin1, true, true}),
    [](const testing::TestParamInfo<GuardCase>& info) { return "Level" + std::to_string(info.param.level); });

namespace {
// A photo of the second question can be reached once the first is answered, so secondQuestion
// tells the test to play that far first.
struct WrongCase {
    int level;
    engine::ImageButton** photo;
    bool secondQuestion;
};
class WrongPhoto : public testing::TestWithParam<WrongCase> {};
}  // namespace

TEST_P(WrongPhoto, ShakesWithTheWrongSoundAndComesHomeWhereItWasBuilt) {
    const WrongCase& c = GetParam();
    GameDriver d;
    enterLevel(d, c.level);
    if (c.secondQuestion) toSecondQuestion(d, c.level);
    // Read after toSecondQuestion, since the second question's photos are built by the first right
    // answer. Taken earlier, the pointer would not be the photo to tap.
    engine::ImageButton* photo = *c.photo;
    const engine::Vec2 built = photo->position();
    d.tapNode(photo);
    EXPECT_EQ(played(d, sound::Wrong), 1);
    // 0.35 s falls inside the shake, which proves that the photo moved at all. By 0.85 s it must
    // be back exactly, so even a small leftover offset fails.
    d.advance(0.35);
    EXPECT_NE(photo->position(), built);
    d.advance(0.5);
    EXPECT_EQ(photo->position(), built);
}

INSTANTIATE_TEST_SUITE_P(Levels, WrongPhoto,
                         testing::Values(WrongCase{11, &Level11_photo1, false}, WrongCase{11, &Level11_photo2, false},
                                         WrongCase{11, &Level11_photo4, true}, WrongCase{11, &Level11_photo6, true},
                                         WrongCase{12, &Level12_photo2, false}, WrongCase{12, &Level12_photo3, false},
                                         WrongCase{13, &Level13_photo2, false}, WrongCase{13, &Level13_photo3, false},
                                         WrongCase{13, &Level13_photo4, false}, WrongCase{13, &Level13_photo6, false},
                                         WrongCase{14, &Level14_photo1, false}, WrongCase{14, &Level14_photo3, true}),
                         [](const testing::TestParamInfo<WrongCase>& info) {
                             // Several rows share a level, so the row's index in the whole table
                             // is added: the first row of level 12 becomes Level12_4, not
                             // Level12_0.
                             return "Level" + std::to_string(info.param.level) + "_" + std::to_string(info.index);
                         });

namespace {
class SecondQuestion : public testing::TestWithParam<int> {};
}  // namespace

TEST_P(SecondQuestion, SlidesInFromTheRightWithItsPromptAndIsOnlyThenBuilt) {
    const int level = GetParam();
    GameDriver d;
    enterLevel(d, level);
    // The null must hold right after entry, even if an earlier test in the same process had
    // reached the second question.
    EXPECT_EQ(level == 11 ? Level11_photo5 : Level14_photo4, nullptr);
    d.tapNode(level == 11 ? Level11_photo3 : Level14_photo2);
    engine::ImageButton* panel = level == 11 ? Level11_bg_2 : Level14_bg_2;
    engine::ImageButton* right = level == 11 ? Level11_photo5 : Level14_photo4;
    // Stops the test here if either node is missing, because parent() is called on both below.
    ASSERT_TRUE(panel && right);
    EXPECT_EQ(played(d, level == 11 ? "Level11_Sound_2.mp3" : "Level14_Sound_2.mp3"), 1);
    // Both menus start at the right edge, 110 design units up (the tap's frame has moved them one
    // step of 1/90 of the way), and reach the origin in 1.5 s.
    for (engine::Node* menu : {panel->parent(), right->parent()}) {
        // After one step, 800 × 89/90 is about 791.11 and 110 × 89/90 about 108.78. The tolerance
        // of 0.01 is far below a step, so a menu one frame early or late fails.
        EXPECT_NEAR(menu->position().x, 800 * 89.0 / 90, 0.01);
        EXPECT_NEAR(menu->position().y, 110 * 89.0 / 90, 0.01);
    }
    d.advance(1.55);
    for (engine::Node* menu : {panel->parent(), right->parent()}) EXPECT_EQ(menu->position(), engine::Vec2(0, 0));
    // The panel's position is relative to its menu, so it equals the place on screen only now that
    // the menu is at the origin.
    EXPECT_EQ(panel->position(), engine::Vec2(400, 110));
    EXPECT_TRUE(d.onScreen(right));
    EXPECT_FALSE(celebrating());
}

INSTANTIATE_TEST_SUITE_P(Levels, SecondQuestion, testing::Values(11, 14),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

// At 1.0 s of 1.5 about a third of the slide is left. The assertion on the parent's x makes sure
// the tap really meets a moving row.
TEST(Level11, TheDuckAnswersWhileTheSecondRowStillSlides) {
    GameDriver d;
    enterLevel(d, 11);
    d.tapNode(Level11_photo3);
    d.advance(1.0);
    ASSERT_GT(Level11_photo5->parent()->position().x, 0);
    // Drops the first answer's circle sound, so the single one counted below belongs to the duck.
    d.clearAudio();
    d.tapNode(Level11_photo5);
    EXPECT_TRUE(Level11_checkwin2);
    EXPECT_EQ(played(d, sound::Circle), 1);
    EXPECT_TRUE(celebrating());
}

TEST(Level14, TheCircleSoundIsCutForTheSecondPrompt) {
    GameDriver d;
    enterLevel(d, 14);
    d.tapNode(Level14_photo2);
    // Keeps plays and stops in the order they were made and leaves out other audio calls, so the
    // list shows which sound a stop cuts.
    std::vector<Op> ops;
    for (const auto& call : d.audio())
        if (call.op == Op::PlayEffect || call.op == Op::StopAllEffects) ops.push_back(call.op);
    // The second stop falls between the circle and the prompt, which is what silences the circle.
    // The operations carry no file names, so the next check ties the two plays to their files.
    EXPECT_EQ(ops, (std::vector<Op>{Op::StopAllEffects, Op::PlayEffect, Op::StopAllEffects, Op::PlayEffect}));
    EXPECT_EQ(d.effectsPlayed(), (std::vector<std::string>{sound::Circle, "Level14_Sound_2.mp3"}));
}

TEST(Level14, TheSmallStarAnswersAgainButTheCelebrationStartsOnce) {
    GameDriver d;
    enterLevel(d, 14);
    toSecondQuestion(d, 14);
    d.tapNode(Level14_photo4);
    ASSERT_TRUE(celebrating());
    // Either of two celebrations may run, so the test notes which one did. After the second tap
    // that flag must be unchanged and the other one its opposite.
    const bool rainbow = rainbow_Anim_Running;
    d.advance(0.3);
    // Counted once the first celebration has put its nodes in place. A repeated circle adds two
    // nodes, and a celebration started again would push the count past that.
    const std::size_t batches = d.nodes().size();
    d.tapNode(Level14_photo4);
    EXPECT_EQ(played(d, sound::Circle), 2);
    EXPECT_EQ(rainbow_Anim_Running, rainbow);
    EXPECT_EQ(AnimRunning, !rainbow);
    // One more circle, and no second celebration.
    EXPECT_EQ(d.nodes().size(), batches + 2);
}

TEST(Level12, TheCakeSpeaksAndTheBalloonsFloatAThousandPixelsUp) {
    // On this screen h1 is 720 / 480 = 1.5, so a rise scaled like the layout would end 1500 up.
    // The plain 1000 expected below shows that the distance is in pixels.
    GameDriver d({1280, 720});
    enterLevel(d, 12);
    d.tapNode(Level12_photo1);
    EXPECT_EQ(d.effectsPlayed(), (std::vector<std::string>{"Level12_Sound_1.mp3", sound::Circle}));
    // Must be read before the next tap, which sets the balloons moving.
    const engine::Vec2 start = Level12_photo5->position();
    d.tapNode(Level12_photo4);
    EXPECT_TRUE(celebrating());
    d.advance(1.5);
    EXPECT_GT(Level12_photo5->position().y, start.y + 400);
    d.advance(1.6);
    EXPECT_EQ(Level12_photo5->position(), engine::Vec2(start.x, start.y + 1000));
}

TEST(Level13, WrongPhotosShakeUntilBothFliersAreFound) {
    GameDriver d;
    enterLevel(d, 13);
    // This is the first of the two right photos, so the wrong tap after it still sounds. The log
    // is not cleared, and the unchanged count of 1 at the end shows that the later wrong tap was
    // silent.
    d.tapNode(Level13_photo5);
    d.tapNode(Level13_photo2);
    EXPECT_EQ(played(d, sound::Wrong), 1);
    d.advance(1.0);
    d.tapNode(Level13_photo1);
    ASSERT_TRUE(celebrating());
    d.tapNode(Level13_photo6);
    EXPECT_EQ(played(d, sound::Wrong), 1);
}

TEST(Level15, APieceHeldWhenTheLevelWasLeftDoesNotFollowTheNextFinger) {
    GameDriver d;
    enterLevel(d, 15);
    d.frame();
    const engine::Vec2 bone = Level15_photo3->position();
    d.touchDown(bone);
    ASSERT_TRUE(Level15_photo3_moving);
    // The level is left with the finger still down, so its own release handling does not run and
    // the moving flag can be cleared only by entering the level again.
    d.back();
    d.touchUp(bone);  // on the level select, where no level listens
    (d.layer()->*levelButtonCallback[0][14])(nullptr);
    d.frame();
    ASSERT_EQ(currentLevel, 15);
    // Read again because the level has been rebuilt, and the old node is no longer the one to
    // watch.
    const engine::Vec2 home = Level15_photo3->position();
    // The finger goes down away from the piece and moves 200 design units left. A piece still
    // marked as held would go with it and miss the exact comparison with home.
    d.touchDown(level::design(400, 300));
    d.touchMove(level::design(200, 300));
    d.touchUp(level::design(200, 300));
    EXPECT_EQ(Level15_photo3->position(), home);
    EXPECT_EQ(played(d, sound::Wrong), 0);
}
