// The back key in every page state, the app's moves to the background and back, the surface
// re-created, and the unlocking rule.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/level_table.h"
#include "driver.h"
#include "engine/director.h"
#include "framework/anim_state.h"
#include "pages/level_select.h"
#include "pages/title_page.h"

using Op = engine::headless::AudioCall::Op;

namespace {
}  // namespace

// Two presses are needed because the first is used up by the open panel. Position (5000, 5000) is
// where the closed panel is parked off screen, while the title menu comes back to (0, 0).
TEST(BackKey, OnTheTitlePageClosesThePanelFirstThenEndsTheApp) {
    GameDriver d;
    d.boot();
    d.tapNode(First_Option);
    ASSERT_EQ(Option_status, 1);
    d.clearAudio();
    d.back();
    EXPECT_EQ(Option_status, 0);
    EXPECT_EQ(First_Page_Menu->position(), engine::Vec2(0, 0));
    EXPECT_EQ(First_Page_Option->position(), engine::Vec2(5000, 5000));
    EXPECT_FALSE(d.platform().quitRequested());
    EXPECT_TRUE(d.audio().empty()) << "closing the panel is silent";
    d.back();
    EXPECT_TRUE(d.platform().quitRequested());
}

TEST(BackKey, OnTheLevelSelectRebuildsTheTitlePageAndRestartsTheTrack) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "sound on" : "sound off");
        GameDriver d;
        // The setting is stored before the boot, so that the pages are built with it from the
        // start.
        if (!on) d.storeSoundOff();
        d.bootToLevelSelect();
    ASSERT_EQ(Page_status, 2);
        d.clearAudio();
        d.back();
        EXPECT_EQ(Page_status, 1);
        EXPECT_EQ(d.storedInt("Page_status"), 1);
        ASSERT_GE(d.audio().size(), 1u);
        EXPECT_EQ(d.count(Op::StopMusic), 1);
        // The track is stopped and started again with sound off too; only musicPlaying tells the
        // two cases apart, as it must be false then.
        EXPECT_EQ(d.count(Op::PlayMusic, "Background_Music.mp3"), 1);
        EXPECT_EQ(d.musicPlaying(), on);
        // The music button for the current setting sits at (400, 200): Music_Option_2 with sound
        // on, Music_Option_1 with it off.
        EXPECT_EQ((on ? Music_Option_2 : Music_Option_1)->position(), engine::Vec2(400, 200));
    }
}

TEST(BackKey, InALevelReturnsToItsPage) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "sound on" : "sound off");
        GameDriver d;
        if (!on) d.storeSoundOff();
        // Stored level 30 makes level 25 playable, and Set1 marks the page 2 reward as already
        // shown, so it does not play into the audio counts.
        d.store("Level", 30);
        d.storeBool("set1_set_2_Exist", true);
        d.storeBool("Set1", true);
        d.bootToLevelSelect();
    ASSERT_EQ(Page_status, 2);
        d.tapNode(LS_PAGE_2);
        d.tapNode(LS_PAGE_2_Level_5);
        // The fifth button of page 2 is level 20 + 5 = 25.
        ASSERT_EQ(currentLevel, 25);
        d.clearAudio();
        d.back();
        EXPECT_EQ(Page_status, 2);
        // The menu of page 2 at the origin shows that the level returns to the page it was opened
        // from and not to page 1.
        EXPECT_EQ(LS_PAGE_INDEX_2->position(), engine::Vec2(0, 0));
        // With sound off neither call is made at all, so the track stays silent on the way back.
        EXPECT_EQ(d.count(Op::StopAllEffects), on ? 1 : 0);
        EXPECT_EQ(d.count(Op::ResumeMusic), on ? 1 : 0);
        EXPECT_EQ(d.musicPlaying(), on);
        EXPECT_TRUE(d.effectsPlayed().empty()) << "the back key plays no click";
    }
}

TEST(BackKey, TheBackButtonClicksWhenSoundIsOn) {
    GameDriver d;
    d.bootToLevelSelect();
    ASSERT_EQ(Page_status, 2);
    d.tapNode(LS_PAGE_1_Level_1);
    d.clearAudio();
    // The button's handler is called directly, which sets its click apart from the silent return
    // by the back key.
    d.layer()->Level_Back(nullptr);
    d.frame();
    EXPECT_EQ(Page_status, 2);
    EXPECT_EQ(d.effectsPlayed(), std::vector<std::string>{"Button_Effect_1.mp3"});
    EXPECT_TRUE(d.musicPlaying());
}

TEST(BackKey, BeforeAnyPageDoesNothing) {
    GameDriver d;
    // No boot: the layer does not exist, Page_status is 0; the engine has nothing to call.
    EXPECT_EQ(Page_status, 0);
    d.back();
    EXPECT_FALSE(d.platform().quitRequested());
}

TEST(Lifecycle, BackgroundPausesAndStopsForegroundResumesOnlyOutsideLevels) {
    // Pages are 1 for the title, 2 for the level select and 3 for a level. The track resumes only
    // when sound is on and the page is not a level, where it was paused on entry.
    struct Case {
        int page;
        bool sound;
        bool resumes;
    };
    for (Case c : {Case{1, true, true}, Case{2, true, true}, Case{3, true, false}, Case{1, false, false},
                   Case{2, false, false}}) {
        SCOPED_TRACE("page " + std::to_string(c.page) + (c.sound ? " sound on" : " sound off"));
        GameDriver d;
        if (!c.sound) d.storeSoundOff();
        d.boot();
        if (c.page >= 2) {
            // This point on the title page leads to the level select, from which page 3 is then
            // reached by a level button.
            d.tapDesign(400, 160);
            d.frame();
        }
        if (c.page == 3) d.tapNode(LS_PAGE_1_Level_1);
        ASSERT_EQ(Page_status, c.page);
        d.clearAudio();
        d.background();
        EXPECT_TRUE(engine::Director::instance().isPaused());
        // Pausing the track and stopping the effects happen once in each case, with sound off as
        // well.
        EXPECT_EQ(d.count(Op::PauseMusic), 1);
        EXPECT_EQ(d.count(Op::StopAllEffects), 1);
        const double before = d.now();
        // The driver is asked to run a second while paused; its clock must not move, so actions go
        // on later from where they stopped.
        d.advance(1.0);
        EXPECT_EQ(d.now(), before) << "no action time passes in the background";
        // The calls made on the way to the background are dropped, so that those below come from
        // the return alone.
        d.clearAudio();
        d.foreground();
        EXPECT_FALSE(engine::Director::instance().isPaused());
        EXPECT_EQ(d.count(Op::ResumeMusic), c.resumes ? 1 : 0);
        EXPECT_TRUE(d.effectsPlayed().empty()) << "a cut-off prompt is not replayed";
        EXPECT_EQ(Page_status, c.page);
    }
}

TEST(Lifecycle, SecondNativeInitKeepsSceneLayerAndPage) {
    GameDriver d;
    d.bootToLevelSelect();
    ASSERT_EQ(Page_status, 2);
    d.tapNode(LS_PAGE_1);
    // The addresses are kept to prove that the same objects live on; a page rebuilt to look alike
    // would fail.
    engine::Scene* scene = engine::Director::instance().runningScene();
    HelloWorld* layer = d.layer();
    engine::Menu* page1 = LS_PAGE_INDEX_1;
    d.clearAudio();
    d.surfaceRecreated();
    EXPECT_EQ(engine::Director::instance().runningScene(), scene);
    EXPECT_EQ(d.layer(), layer);
    EXPECT_EQ(LS_PAGE_INDEX_1, page1);
    EXPECT_EQ(Page_status, 2);
    EXPECT_TRUE(d.audio().empty());
    using engine::GraphicsStep;
    // The whole log is compared, so a missing, repeated or reordered step fails. Shaders and
    // textures are reloaded after the old state is invalidated and before the defaults are
    // restored.
    const std::vector<GraphicsStep> steps{GraphicsStep::ReinitPrimitives, GraphicsStep::InvalidateState,
                                          GraphicsStep::ReloadShaders, GraphicsStep::ReloadTextures,
                                          GraphicsStep::RestoreDefaults};
    EXPECT_EQ(d.platform().graphicsLog(), steps);
}

TEST(Progress, CheckPlayedLevelComparesWithTheLevelSelectValue) {
    GameDriver d;
    d.store("Level", 15);
    d.bootToLevelSelect();
    ASSERT_EQ(Page_status, 2);
    // playedLevel is taken from the store when the level select is built, and CheckPlayedLevel
    // compares with it, not with the stored value. Thus 10 is below 15 and writes nothing, while
    // 16, 17 and 61 are above it and are written.
    ASSERT_EQ(playedLevel, 15);
    d.layer()->CheckPlayedLevel(10);
    EXPECT_EQ(d.storedInt("Level"), 15) << "an old level writes nothing";
    d.layer()->CheckPlayedLevel(16);
    EXPECT_EQ(d.storedInt("Level"), 16);
    d.layer()->CheckPlayedLevel(17);
    EXPECT_EQ(d.storedInt("Level"), 17) << "playedLevel is still 15";
    d.layer()->CheckPlayedLevel(61);
    // 61 is one past the last level and stands for everything passed.
    EXPECT_EQ(d.storedInt("Level"), 61);
    EXPECT_EQ(playedLevel, 15);
}

TEST(Levels, EveryLevelAndStageBuildsItsBackgroundAndBackButton) {
    GameDriver d;
    d.store("Level", 61);
    d.bootToLevelSelect();
    ASSERT_EQ(Page_status, 2);
    for (int n = 1; n <= 60; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        // The level is built directly, without its button, so page tabs and locks play no part in
        // the check.
        buildLevel(d.layer(), n);
        d.frame();
        EXPECT_EQ(currentLevel, n);
        EXPECT_EQ(Page_status, 3);
        // The back button's picture changes with the page: levels 1 to 20, 21 to 40 and 41 to 60.
        const std::string back = n <= 20 ? "Level_Back_1.png" : n <= 40 ? "Level_Back_2.png" : "Level_Back_3.png";
        EXPECT_NE(d.findByImage(back), nullptr);
        // Levels 42 and 46 open in stage A, whose background is numbered; the other levels have a
        // single one.
        const std::string bg = "Level" + std::to_string(n) + (n == 42 || n == 46 ? "_bg_1.png" : "_bg.png");
        EXPECT_NE(d.findByImage(bg), nullptr);
        d.back();
        EXPECT_EQ(Page_status, 2);
    }
}

TEST(Levels, MultiStageLevelsStartOverAtStageA) {
    // Left in stage C, then entered again: the pass of stage B must open stage C again.
    GameDriver d;
    d.store("Level", 61);
    d.bootToLevelSelect();
    d.tapNode(LS_PAGE_3);
    for (int level : {42, 46}) {
        SCOPED_TRACE("level " + std::to_string(level));
        int& counter = level == 42 ? currentLevel42 : currentLevel46;
        // The counter is set to 3 by hand, the value it holds while stage C is shown.
        counter = 3;
        d.tapNode(level == 42 ? LS_PAGE_3_Level_2 : LS_PAGE_3_Level_6);
        EXPECT_EQ(currentLevel, level);
        // Stage A sets the counter to 2, the stage that its pass opens next. If the 3 survived,
        // stage B would be skipped.
        EXPECT_EQ(counter, 2);
        d.back();
    }
}
