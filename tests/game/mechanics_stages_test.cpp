// Multi-stage levels 42 and 46 over their registered tables: stage A's picture and next button,
// the rows of stages B and C (blink until the first tap, hotspots, shake, glide below the middle
// photo, solved stage ignoring taps, menu-track guard, sound off), the stage counter that lives
// in memory only, and what the back key, the background and a second finger do while a stage
// changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio.h"
#include "framework/level_skeleton.h"
#include "framework/sound.h"
#include "levels/page3/page3_globals.h"
#include "mechanics/multi_stage.h"
#include "solver/driver_player.h"
#include "solver/level_entry.h"
#include "timeline.h"

namespace {

using Op = engine::headless::AudioCall::Op;

// Long enough for either celebration to reach the pass flow (Anim ends at 4.0 s).
constexpr double kPassSeconds = 4.2;

std::string promptOf(int level, int stage) {
    return "Level" + std::to_string(level) + "_Sound_" + std::to_string(stage) + ".mp3";
}

int indexOf(const GameDriver& d, Op op, const std::string& file = {}) {
    const auto& log = d.audio();
    for (int i = 0; i < static_cast<int>(log.size()); ++i)
        if (log[i].op == op && (file.empty() || log[i].file == file)) return i;
    return -1;
}

void expectScale(const engine::Node* n, const level::Fit& fit, double factor) {
    EXPECT_FLOAT_EQ(n->scaleX(), static_cast<float>(factor * fit.x));
    EXPECT_FLOAT_EQ(n->scaleY(), static_cast<float>(factor * fit.y));
}

void menuTrackPlays() { engine::AudioEngine::instance().resumeBackgroundMusic(); }

engine::Vec2 nextButtonPixel(const stages::Cover& c) { return level::design(c.next.x, c.next.y); }

// Enters the level from the level select, then builds the stage as its builder does.
void enterStage(GameDriver& d, const stages::Stage& s, bool music = true) {
    enterLevel(d, s.level, music);
    stages::build(d.layer(), s);
    d.frame();
    d.clearAudio();
}

engine::ImageButton* photo(const stages::Stage& s, int k) { return *s.photos[k - 1]; }
engine::ImageButton* hotspot(const stages::Stage& s, int k) { return *s.hotspots[k - 1]; }
int aWrongPhoto(const stages::Stage& s) { return s.right == 1 ? 2 : 1; }

engine::Vec2 glideEnd(const stages::Stage& s) {
    const engine::Vec2 middle = level::design(s.rowX[2], s.rowY);
    return {middle.x, middle.y - 100 * h1};
}

std::string stageName(const testing::TestParamInfo<const stages::Stage*>& info) {
    return "Level" + std::to_string(info.param->level) + (info.param->stage == 2 ? "B" : "C");
}
std::vector<const stages::Stage*> allStages() {
    std::vector<const stages::Stage*> all;
    for (const stages::Stage& s : stages::members()) all.push_back(&s);
    return all;
}

std::string coverName(const testing::TestParamInfo<const stages::Cover*>& info) {
    return "Level" + std::to_string(info.param->level);
}
std::vector<const stages::Cover*> allCovers() {
    std::vector<const stages::Cover*> all;
    for (const stages::Cover& c : stages::covers()) all.push_back(&c);
    return all;
}

class StageA : public testing::TestWithParam<const stages::Cover*> {};
class StageRow : public testing::TestWithParam<const stages::Stage*> {};

}  // namespace

TEST(MultiStage, BothLevelsRegisterACoverAndTwoStages) {
    for (int level : {42, 46}) {
        ASSERT_NE(stages::cover(level), nullptr) << level;
        ASSERT_NE(stages::stage(level, 2), nullptr) << level;
        ASSERT_NE(stages::stage(level, 3), nullptr) << level;
    }
}

TEST_P(StageA, PictureNextButtonAndBackButtonFittedByThePicture) {
    const stages::Cover& c = *GetParam();
    GameDriver d;
    *c.counter = 3;  // left in stage C last time
    enterLevel(d, c.level);
    EXPECT_EQ(*c.counter, 2) << "every play starts over at stage A";
    EXPECT_EQ(stages::shownStage(), 1);

    engine::Node* picture = d.findByImage(c.picture);
    ASSERT_NE(picture, nullptr);
    const level::Fit fit = level::fitOf(picture);
    EXPECT_EQ(picture->position(), engine::Vec2(400, 240));
    expectScale(picture, fit, 1.0);
    engine::Node* next = d.findByImage(c.nextImage);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->position(), nextButtonPixel(c));
    expectScale(next, fit, 1.0);
    EXPECT_EQ(Level_Btn_Back->position(), level::design(c.back.x, c.back.y));
    expectScale(Level_Btn_Back, fit, 1.0);
    // Picture, next button and back button each alone in a menu, in that order.
    const auto& children = d.layer()->children();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0]->children()[0].get(), picture);
    EXPECT_EQ(children[1]->children()[0].get(), next);
    EXPECT_EQ(children[2]->children()[0].get(), Level_Btn_Back);

    // Tapping the picture does nothing; the next button opens stage B at once, cutting the prompt.
    d.tapDesign(400, 240);
    EXPECT_EQ(stages::shownStage(), 1);
    d.clearAudio();
    d.tapNode(next);
    EXPECT_EQ(stages::shownStage(), 2);
    EXPECT_EQ(currentLevel, c.level);
    EXPECT_LT(indexOf(d, Op::StopAllEffects), indexOf(d, Op::PlayEffect, promptOf(c.level, 2)));
    EXPECT_EQ(d.effectsPlayed(), std::vector<std::string>{promptOf(c.level, 2)}) << "no click of its own";
}

TEST_P(StageA, NextButtonWaitsForTheMenuTrackOnlyWhereTheLevelSaysSo) {
    const stages::Cover& c = *GetParam();
    GameDriver d;
    enterLevel(d, c.level);
    menuTrackPlays();
    d.tapPixel(nextButtonPixel(c).x, nextButtonPixel(c).y);
    EXPECT_EQ(stages::shownStage(), c.nextWaitsForMenuTrack ? 1 : 2);
    EXPECT_EQ(c.nextWaitsForMenuTrack, c.level == 46);
}

TEST_P(StageA, EnteredWithSoundOffIsSilentButStoresThePageState) {
    const stages::Cover& c = *GetParam();
    GameDriver d;
    d.storeSoundOff();
    d.store("Level", 60);
    d.bootToLevelSelect();
    d.clearStoreLog();
    d.clearAudio();
    (d.layer()->*levelButtonCallback[2][c.level - 41])(nullptr);
    d.frame();
    EXPECT_TRUE(d.effectsPlayed().empty());
    EXPECT_EQ(d.storeLog(), (std::vector<std::string>{"set Page_status=3", "flush"}));
}

INSTANTIATE_TEST_SUITE_P(Members, StageA, testing::ValuesIn(allCovers()), coverName);

TEST_P(StageRow, BuiltOpenAndBlinkingWithAHotspotOverEveryPhoto) {
    const stages::Stage& s = *GetParam();
    GameDriver d;
    enterLevel(d, s.level);
    *s.solved = 1;
    d.clearAudio();
    d.clearStoreLog();
    stages::build(d.layer(), s);
    d.frame();
    EXPECT_EQ(*s.solved, 0);
    EXPECT_EQ(currentLevel, s.level);
    EXPECT_EQ(Page_status, 3);
    EXPECT_EQ(d.storeLog(), (std::vector<std::string>{"set Page_status=3", "flush"}));
    EXPECT_EQ(d.effectsPlayed(), std::vector<std::string>{promptOf(s.level, s.stage)});
    EXPECT_EQ(indexOf(d, Op::StopAllEffects), 0);

    ASSERT_NE(*s.backgroundSlot, nullptr);
    EXPECT_EQ((*s.backgroundSlot)->imageName(), s.background);
    const level::Fit fit = level::fitOf(*s.backgroundSlot);
    // Background, photo menu, back button's menu, hotspot menu: drawn in that order.
    const auto& children = d.layer()->children();
    ASSERT_EQ(children.size(), 4u);
    EXPECT_EQ(children[0].get(), *s.backgroundSlot);
    EXPECT_EQ(children[1].get(), *s.menu);
    EXPECT_EQ(children[2]->children()[0].get(), Level_Btn_Back);
    EXPECT_EQ(Level_Btn_Back->position(), level::design(s.back.x, s.back.y));
    expectScale(Level_Btn_Back, fit, s.backFactor);
    for (int k = 1; k <= stages::kPhotos; ++k) {
        SCOPED_TRACE("photo " + std::to_string(k));
        EXPECT_EQ((*s.menu)->children()[k - 1].get(), photo(s, k));
        EXPECT_EQ(photo(s, k)->normalImage(), "Level" + std::to_string(s.level) + "_" + std::to_string(k) + ".png");
        EXPECT_EQ(photo(s, k)->position(), level::design(s.rowX[k - 1], s.rowY));
        expectScale(photo(s, k), fit, 1.0);
        EXPECT_EQ(children[3]->children()[k - 1].get(), hotspot(s, k));
        EXPECT_EQ(hotspot(s, k)->normalImage(), "Blink_2.png");
        EXPECT_EQ(hotspot(s, k)->position(), photo(s, k)->position());
    }

    // The whole row blinks once a second, for as long as nobody taps.
    EXPECT_EQ((*s.menu)->tag(), 0);
    int hidden = 0, shown = 0;
    for (int f = 0; f < 600; ++f) {
        d.frame();
        ((*s.menu)->isVisible() ? shown : hidden)++;
        EXPECT_TRUE(children[3]->isVisible()) << "the hotspots never blink";
    }
    EXPECT_GT(hidden, 200);
    EXPECT_GT(shown, 200);
    EXPECT_EQ((*s.menu)->runningActionCount(), 1u);
}

TEST_P(StageRow, WrongPhotoShakesEveryTimeAndTheFirstTapEndsTheBlink) {
    const stages::Stage& s = *GetParam();
    GameDriver d;
    enterStage(d, s);
    const int k = aWrongPhoto(s);
    const engine::Vec2 home = photo(s, k)->position();
    d.tapNode(hotspot(s, k));
    EXPECT_EQ(played(d, sound::Wrong), 1);
    EXPECT_EQ((*s.menu)->tag(), 1);
    EXPECT_EQ(photo(s, k)->runningActionCount(), 1u) << "a shake";
    for (int other = 1; other <= stages::kPhotos; ++other)
        if (other != k) {
            EXPECT_EQ(photo(s, other)->runningActionCount(), 0u) << "only the tapped photo shakes";
        }
    // One short blink of 0.2 s, ending shown; later taps leave the row alone.
    d.advance(0.15);
    EXPECT_EQ((*s.menu)->runningActionCount(), 1u);
    d.advance(0.1);
    EXPECT_EQ((*s.menu)->runningActionCount(), 0u);
    EXPECT_TRUE((*s.menu)->isVisible());
    d.tapNode(photo(s, k));
    d.tapNode(photo(s, k));
    EXPECT_EQ((*s.menu)->runningActionCount(), 0u);
    EXPECT_EQ(played(d, sound::Wrong), 3);
    d.advance(1.0);
    EXPECT_EQ(photo(s, k)->position(), home);
    EXPECT_EQ(*s.solved, 0);
    EXPECT_FALSE(celebrating());
}

TEST_P(StageRow, RightPhotoGlidesBelowTheMiddlePhotoThenTheCelebrationStarts) {
    const stages::Stage& s = *GetParam();
    GameDriver d;
    enterStage(d, s);
    // Tapped through its hotspot while the blink hides the row.
    while ((*s.menu)->isVisible()) d.frame();
    d.tapPixel(hotspot(s, s.right)->position().x, hotspot(s, s.right)->position().y);
    EXPECT_EQ(*s.solved, 1);
    EXPECT_LT(indexOf(d, Op::StopAllEffects), indexOf(d, Op::PlayEffect, sound::Right));
    EXPECT_EQ(played(d, sound::Right), 1);
    EXPECT_EQ((*s.menu)->tag(), 1);
    const double t0 = d.now();

    // Solved: nothing answers any more, neither photos nor hotspots.
    d.clearAudio();
    for (int k = 1; k <= stages::kPhotos; ++k) {
        d.tapNode(hotspot(s, k));
        if (k != s.right) d.tapNode(photo(s, k));
    }
    EXPECT_TRUE(d.effectsPlayed().empty());
    for (int k = 1; k <= stages::kPhotos; ++k)
        if (k != s.right) {
            EXPECT_EQ(photo(s, k)->runningActionCount(), 0u);
        }

    timeline::runTo(d, t0, 1.9);
    EXPECT_FALSE(celebrating());
    EXPECT_NE(photo(s, s.right)->position(), glideEnd(s));
    timeline::runTo(d, t0, 2.05);
    EXPECT_TRUE(celebrating());
    EXPECT_EQ(photo(s, s.right)->position(), glideEnd(s));
    EXPECT_EQ(d.findByImage("circle20001.png"), nullptr);
    EXPECT_EQ(d.findByImage("circle30001.png"), nullptr);
}

TEST_P(StageRow, NothingAnswersWhileTheMenuTrackPlays) {
    const stages::Stage& s = *GetParam();
    GameDriver d;
    enterStage(d, s);
    menuTrackPlays();
    d.tapNode(hotspot(s, aWrongPhoto(s)));
    d.tapNode(hotspot(s, s.right));
    EXPECT_EQ(*s.solved, 0);
    EXPECT_EQ((*s.menu)->tag(), 0);
    EXPECT_EQ((*s.menu)->runningActionCount(), 1u);
    EXPECT_TRUE(d.effectsPlayed().empty());
}

TEST_P(StageRow, SoundOffPlaysNothingAndStillSolves) {
    const stages::Stage& s = *GetParam();
    GameDriver d;
    d.storeSoundOff();
    enterLevel(d, s.level, false);
    stages::build(d.layer(), s);
    d.frame();
    d.tapNode(hotspot(s, aWrongPhoto(s)));
    d.tapNode(hotspot(s, s.right));
    d.advance(2.1);
    EXPECT_TRUE(celebrating());
    EXPECT_TRUE(d.effectsPlayed().empty());
    EXPECT_GT(d.count(Op::StopAllEffects), 0);
}

INSTANTIATE_TEST_SUITE_P(Members, StageRow, testing::ValuesIn(allStages()), stageName);

TEST(MultiStage, GlideEndIsTakenFromTheMiddlePhotoWhereItIsNow) {
    // Stage C of level 42: photo 5 glides to below photo 3; a shake of photo 3 just before moves
    // the end with it, as the end point is read at the tap.
    const stages::Stage& s = *stages::stage(42, 3);
    GameDriver d;
    enterStage(d, s);
    d.tapNode(hotspot(s, 3));
    d.advance(0.05);  // photo 3 is on its way to the left
    const engine::Vec2 five = hotspot(s, 5)->position();
    d.touchDown(five);
    // The lift is dispatched before the frame moves photo 3 on.
    const engine::Vec2 middleNow = photo(s, 3)->position();
    ASSERT_NE(middleNow, level::design(400, 290));
    d.touchUp(five);
    d.advance(2.1);
    EXPECT_EQ(photo(s, 5)->position(), engine::Vec2(middleNow.x, middleNow.y - 100 * h1));
    EXPECT_EQ(photo(s, 3)->position(), level::design(400, 290));
}

// The solver plays every screen; the counter decides stage C, then the level after, and is
// never written to the settings store.
struct PlayCase {
    int level;
    bool music;
};

class PlayedThrough : public testing::TestWithParam<PlayCase> {};

TEST_P(PlayedThrough, StagesABCThenTheNextLevelWithTheCounterInMemoryOnly) {
    const PlayCase c = GetParam();
    const int next = c.level + 1;
    int& counter = c.level == 42 ? currentLevel42 : currentLevel46;
    GameDriver d;
    d.store("Level", c.level);
    d.storeBool("MusicExist", true);
    d.storeBool("Music", c.music);
    d.bootToLevelSelect();
    d.clearStoreLog();
    d.clearAudio();
    (d.layer()->*levelButtonCallback[2][c.level - 41])(nullptr);
    d.frame();
    if (c.music) {
        EXPECT_EQ(played(d, promptOf(c.level, 1)), 1);
    }
    DriverPlayer player(d);
    ASSERT_TRUE(solver::solveAndPass(player, 20.0));
    EXPECT_EQ(currentLevel, next);
    EXPECT_EQ(counter, 2);
    EXPECT_EQ(d.storedInt("Level"), next);
    for (int stage = 1; stage <= 3; ++stage)
        EXPECT_EQ(played(d, promptOf(c.level, stage)), c.music ? 1 : 0) << "stage " << stage;
    if (!c.music) {
        EXPECT_TRUE(d.effectsPlayed().empty());
    }
    // Only the page state and the unlock (at the pass of stage B and again at stage C) are stored.
    const std::string page = "set Page_status=3", unlock = "set Level=" + std::to_string(next);
    const std::vector<std::string> expected = {page,   "flush", page,   "flush",  // stages A, B
                                               unlock, "flush", page,   "flush",  // pass, stage C
                                               unlock, "flush", page,   "flush"};  // pass, next level
    const std::vector<std::string>& log = d.storeLog();
    EXPECT_EQ(log, expected);
}

INSTANTIATE_TEST_SUITE_P(Levels, PlayedThrough,
                         testing::Values(PlayCase{42, true}, PlayCase{42, false}, PlayCase{46, true},
                                         PlayCase{46, false}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level) +
                                    (info.param.music ? "_SoundOn" : "_SoundOff");
                         });

TEST(PlayedThrough, SolverPicksUpAtTheStageOnShow) {
    // Stage C reached by the pass of stage B, then handed to the solver there.
    GameDriver d;
    enterStage(d, *stages::stage(46, 2));
    d.tapNode(hotspot(*stages::stage(46, 2), 4));
    d.advance(2.0 + kPassSeconds);
    ASSERT_EQ(stages::shownStage(), 3);
    DriverPlayer player(d);
    ASSERT_TRUE(solver::solveAndPass(player));
    EXPECT_EQ(currentLevel, 47);
}

// Interruptions while a stage changes: the back key, the app going to the background, a second finger.
TEST(StageChange, BackKeyDuringThePassOfStageBLeavesForTheLevelSelectAndKeepsTheCounter) {
    const stages::Stage& b = *stages::stage(42, 2);
    GameDriver d;
    enterStage(d, b);
    d.tapNode(hotspot(b, b.right));
    const double t0 = d.now();
    timeline::runTo(d, t0, 2.0 + 2.7);  // into the pass banner of either celebration
    ASSERT_EQ(stages::shownStage(), 2);
    d.back();
    EXPECT_EQ(Page_status, 2);
    EXPECT_EQ(currentLevel42, 2);
    d.advance(kPassSeconds);
    EXPECT_EQ(Page_status, 2) << "no late pass flow";
    EXPECT_EQ(stages::shownStage(), 2);
    EXPECT_EQ(d.storedInt("Level"), 60);
}

// The lift and the back key in one frame (lift first: stage B is built, then left), or the back
// key first and the lift later, over a button that is gone.
class BackKeyOnNext : public testing::TestWithParam<bool> {};

TEST_P(BackKeyOnNext, LeavesTheLevel) {
    const bool sameFrame = GetParam();
    const int level = sameFrame ? 42 : 46;
    GameDriver d;
    enterLevel(d, level);
    const engine::Vec2 at = nextButtonPixel(*stages::cover(level));
    d.touchDown(at);
    if (sameFrame) {
        d.platform().touchUp(0, {at.x, 480 - at.y});
        d.platform().backKey();
        d.frame();
    } else {
        d.back();
        d.touchUp(at);
    }
    EXPECT_EQ(Page_status, 2);
    EXPECT_EQ(stages::shownStage(), sameFrame ? 2 : 1);
    d.advance(1.0);
    EXPECT_EQ(Page_status, 2);
}

INSTANTIATE_TEST_SUITE_P(StageChange, BackKeyOnNext, testing::Bool(),
                         [](const auto& info) { return info.param ? "LiftInTheSameFrame" : "LiftAfter"; });

TEST(StageChange, BackgroundHoldsTheGlideAndThePassUntilTheAppReturns) {
    const stages::Stage& b = *stages::stage(46, 2);
    GameDriver d;
    enterStage(d, b);
    d.tapNode(hotspot(b, b.right));
    d.advance(1.0);
    const engine::Vec2 halfway = photo(b, b.right)->position();
    d.background();
    d.advance(30.0);
    EXPECT_EQ(photo(b, b.right)->position(), halfway);
    EXPECT_FALSE(celebrating());
    d.foreground();
    EXPECT_FALSE(d.musicPlaying()) << "a level keeps the menu track paused";
    d.advance(1.1);
    EXPECT_TRUE(celebrating());
    d.advance(kPassSeconds);
    EXPECT_EQ(stages::shownStage(), 3);
    EXPECT_EQ(currentLevel46, 3);
    // Away again while the stage C banner plays: the pass to level 47 waits as well.
    d.tapNode(hotspot(*stages::stage(46, 3), 2));
    d.advance(2.0 + 1.5);
    d.background();
    d.advance(30.0);
    EXPECT_EQ(currentLevel, 46);
    d.foreground();
    d.advance(kPassSeconds);
    EXPECT_EQ(currentLevel, 47);
    EXPECT_EQ(currentLevel46, 2);
}

TEST(StageChange, AFingerHeldAcrossTheChangeToStageCDoesNotAnswerThere) {
    const stages::Stage& b = *stages::stage(42, 2);
    const stages::Stage& c = *stages::stage(42, 3);
    GameDriver d;
    enterStage(d, b);
    // Finger 1 solves stage B; finger 2 rests on photo 5's place, the right answer of stage C.
    const engine::Vec2 five = hotspot(b, 5)->position();
    d.touchDown(five, 2);
    d.tapNode(hotspot(b, b.right));
    EXPECT_EQ(played(d, sound::Wrong), 0);
    d.advance(2.0 + kPassSeconds);
    ASSERT_EQ(stages::shownStage(), 3);
    d.touchUp(five, 2);
    EXPECT_EQ(*c.solved, 0) << "the lift belongs to a button that is gone";
    EXPECT_EQ(photo(c, 5)->runningActionCount(), 0u);
    // A fresh tap there answers.
    d.tapPixel(five.x, five.y);
    EXPECT_EQ(*c.solved, 1);
}

TEST(StageChange, TwoFingersOnTheNextButtonOpenStageBOnce) {
    const stages::Cover& c = *stages::cover(42);
    GameDriver d;
    enterLevel(d, 42);
    const engine::Vec2 at = nextButtonPixel(c);
    d.touchDown(at, 0);
    d.touchDown({at.x + 5, at.y}, 1);
    d.touchUp(at, 0);
    ASSERT_EQ(stages::shownStage(), 2);
    engine::Menu* menu = Level42B_Menu;
    d.clearAudio();
    d.touchUp({at.x + 5, at.y}, 1);
    EXPECT_EQ(Level42B_Menu, menu) << "stage B is not built again";
    EXPECT_TRUE(d.effectsPlayed().empty());
    EXPECT_EQ(menu->tag(), 0) << "nor does the lift answer a photo of stage B";
}

TEST(StageChange, SecondFingerOnTheRightPhotoDuringTheGlideIsIgnored) {
    const stages::Stage& c = *stages::stage(46, 3);
    GameDriver d;
    enterStage(d, c);
    d.touchDown(hotspot(c, 1)->position(), 0);
    d.tapNode(hotspot(c, c.right));  // second finger, while the first is held
    d.advance(0.5);
    d.touchUp(hotspot(c, 1)->position(), 0);
    EXPECT_EQ(played(d, sound::Wrong), 0) << "solved: the held wrong photo does not answer";
    d.tapPixel(photo(c, c.right)->position().x, photo(c, c.right)->position().y);
    EXPECT_EQ(played(d, sound::Right), 1);
    d.advance(1.6);
    EXPECT_TRUE(celebrating());
}
