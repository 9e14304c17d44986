// The title page: first run, the sound switch, the option panel and the start sequence.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "driver.h"
#include "pages/title_page.h"

using Op = engine::headless::AudioCall::Op;

TEST(TitlePage, FreshInstallTurnsSoundOnAndStartsTheMenuTrack) {
    GameDriver d;
    d.boot();
    EXPECT_EQ(Page_status, 1);
    EXPECT_TRUE(d.storedBool("MusicExist"));
    EXPECT_TRUE(d.storedBool("Music"));
    EXPECT_EQ(d.storedInt("Page_status"), 1);
    EXPECT_TRUE(Music_Open);
    EXPECT_TRUE(d.musicPlaying());
    EXPECT_EQ(d.count(Op::PlayMusic, "Background_Music.mp3"), 1);
    EXPECT_EQ(d.count(Op::PreloadEffect), 15);
    // The switch in the (closed) panel shows "on".
    EXPECT_EQ(Music_Option_2->position(), engine::Vec2(400, 200));
    // Hidden controls are parked rather than removed: (5000, 5000) lies outside every window used
    // in these tests, so a position tells whether something shows.
    EXPECT_EQ(Music_Option_1->position(), engine::Vec2(5000, 5000));
    // The whole panel is parked too, which is why the switch can hold its place at (400, 200)
    // without being seen.
    EXPECT_EQ(First_Page_Option->position(), engine::Vec2(5000, 5000));
}

// With sound stored as off, the track is still started once and then paused, so that switching
// sound on later only has to resume it.
TEST(TitlePage, StoredSoundOffStartsThenPausesTheTrack) {
    GameDriver d;
    d.storeSoundOff();
    d.boot();
    EXPECT_FALSE(Music_Open);
    EXPECT_FALSE(d.storedBool("Music", true)) << "the first-run step must not turn sound back on";
    ASSERT_GE(d.audio().size(), 2u);
    EXPECT_EQ(d.count(Op::PlayMusic), 1);
    EXPECT_EQ(d.count(Op::PauseMusic), 1);
    // The two counts do not give the order; a silent track at the end shows that the pause came
    // after the start.
    EXPECT_FALSE(d.musicPlaying());
    EXPECT_EQ(Music_Option_1->position(), engine::Vec2(400, 200));
    EXPECT_EQ(Music_Option_2->position(), engine::Vec2(5000, 5000));
}

TEST(TitlePage, ToggleClicksOnlyWhenSwitchingOffAndStoresEachTime) {
    GameDriver d;
    d.boot();
    d.tapNode(First_Option);
    // Asserted, not just expected, because the taps below need the open panel.
    ASSERT_EQ(Option_status, 1);
    EXPECT_EQ(First_Page_Option->position(), engine::Vec2(0, 0));
    // Panel and menu trade places: one sits at the origin while the other is parked.
    EXPECT_EQ(First_Page_Menu->position(), engine::Vec2(5000, 5000));
    // Empties the log so that sounds from opening the panel do not count towards the switch.
    d.clearAudio();

    // The two faces of the switch are separate nodes, and the one to tap is the one now at (400,
    // 200).
    d.tapNode(Music_Option_2);  // on -> off
    EXPECT_FALSE(Music_Open);
    EXPECT_FALSE(d.storedBool("Music", true));
    // Comparing the whole list also fails on a second click or a different effect.
    EXPECT_EQ(d.effectsPlayed(), std::vector<std::string>{"Button_Effect_1.mp3"});
    EXPECT_FALSE(d.musicPlaying());
    EXPECT_EQ(Music_Option_1->position(), engine::Vec2(400, 200));
    d.clearAudio();

    d.tapNode(Music_Option_1);  // off -> on
    EXPECT_TRUE(Music_Open);
    EXPECT_TRUE(d.storedBool("Music"));
    EXPECT_TRUE(d.effectsPlayed().empty());
    // Switching back on resumes the paused track; together with the empty effect list it shows
    // that this direction has no click.
    EXPECT_EQ(d.count(Op::ResumeMusic), 1);
    EXPECT_TRUE(d.musicPlaying());

    d.tapNode(Music_Option_Enter);
    EXPECT_EQ(Option_status, 0);
    EXPECT_EQ(First_Page_Menu->position(), engine::Vec2(0, 0));
    EXPECT_EQ(First_Page_Option->position(), engine::Vec2(5000, 5000));
}

TEST(TitlePage, StartRunsItsThreeStepsTogetherOnTheNextFrame) {
    GameDriver d;
    d.boot();
    // Press and release are sent separately so that the log can be cleared between them and the
    // page checked while the finger is still down.
    d.touchDown(engine::Vec2(400, 160));
    d.clearAudio();
    EXPECT_EQ(Page_status, 1);
    // The tap itself makes no sound; the click comes with the level select, in one frame.
    d.touchUp(engine::Vec2(400, 160));
    // The new page, its stored number and the click are all checked right after the release, so a
    // step that came later would fail here.
    EXPECT_EQ(Page_status, 2);
    EXPECT_EQ(d.storedInt("Page_status"), 2);
    ASSERT_EQ(d.effectsPlayed(), std::vector<std::string>{"Button_Effect_1.mp3"});
}

TEST(TitlePage, StartWithSoundOffIsSilent) {
    GameDriver d;
    d.storeSoundOff();
    d.boot();
    d.tapDesign(400, 160);
    d.frame();
    EXPECT_EQ(Page_status, 2);
    // The log is not cleared after boot, so this covers effects from booting as well as from the
    // start button.
    EXPECT_TRUE(d.effectsPlayed().empty());
}

TEST(TitlePage, LayoutFollowsTheWindow) {
    // 1280 × 720: w1 = 1.6, h1 = 1.5, so the option button's (600, 150) is pixel (960, 225).
    GameDriver d({1280, 720});
    d.boot();
    EXPECT_FLOAT_EQ(w1, 1.6f);
    EXPECT_FLOAT_EQ(h1, 1.5f);
    EXPECT_EQ(First_Option->position(), engine::Vec2(960, 225));
    // The start button's design point (400, 160) gives 400 × 1.6 = 640 and 160 × 1.5 = 240.
    EXPECT_EQ(First_Start->position(), engine::Vec2(640, 240));
}

TEST(TitlePage, EveryImageTakesTheBackgroundFitScaleOfItsWindow) {
    // Other aspects than 5:3 stretch x and y independently, with no letter-boxing.
    for (engine::Size window : {engine::Size{800, 480}, engine::Size{1280, 720}, engine::Size{1024, 768}}) {
        // Names the window in a failure message, since the three sizes share the same checks.
        SCOPED_TRACE(std::to_string(static_cast<int>(window.width)) + "x" + std::to_string(static_cast<int>(window.height)));
        GameDriver d(window);
        d.boot();
        const engine::Node* bg = d.findByImage("First_Page_bg.png");
        ASSERT_NE(bg, nullptr);
        // Guards the divisions below against a picture without a size.
        ASSERT_GT(bg->contentSize().width, 0);
        const float sx = window.width / bg->contentSize().width;
        const float sy = window.height / bg->contentSize().height;
        EXPECT_FLOAT_EQ(bg->scaleX(), sx);
        EXPECT_FLOAT_EQ(bg->scaleY(), sy);
        EXPECT_EQ(bg->position(), engine::Vec2(window.width / 2, window.height / 2));
        // The casts give the braced list one element type, which the loop needs to deduce it.
        for (const engine::Node* n : {static_cast<const engine::Node*>(First_Start), static_cast<const engine::Node*>(First_Option),
                                      static_cast<const engine::Node*>(Music_Option_1), static_cast<const engine::Node*>(Music_Option_Enter)}) {
            EXPECT_FLOAT_EQ(n->scaleX(), sx);
            EXPECT_FLOAT_EQ(n->scaleY(), sy);
        }
        // Positions scale from the 800 × 480 design, not from the picture's size as sx and sy do:
        // 1024 × 768 gives w1 = 1.28 and h1 = 1.6.
        EXPECT_FLOAT_EQ(w1, window.width / 800);
        EXPECT_FLOAT_EQ(h1, window.height / 480);
    }
}
