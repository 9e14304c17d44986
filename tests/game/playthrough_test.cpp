// From a fresh install through the title page and the level select into level 1, then on by the
// pass flow alone, as the solver plays it: each page's last pass greets the next page with its
// reward, and the child goes on from that page's first button.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "driver.h"
#include "pages/level_select.h"
#include "solver/driver_player.h"
#include "solver/level_entry.h"

namespace {

using Op = engine::headless::AudioCall::Op;

// Plays levels first..last, each opened by the pass of the one before; "Level" follows.
void playOn(GameDriver& d, int first, int last) {
    DriverPlayer player(d);
    for (int n = first; n <= last; ++n) {
        ASSERT_EQ(Page_status, 3) << "level " << n;
        ASSERT_EQ(currentLevel, n);
        ASSERT_TRUE(solver::solveAndPass(player)) << "level " << n << " did not pass";
        EXPECT_EQ(d.storedInt("Level"), n + 1) << "after level " << n;
    }
}

// After the last level of a page: the level select on the next page, whose reward plays to its
// end and is then stored as shown.
void greetedOnPage(GameDriver& d, int page, const char* shownKey) {
    ASSERT_EQ(Page_status, 2);
    d.frame();
    EXPECT_EQ(shownPage(), page);
    d.clearAudio();
    d.advance(2.0);
    EXPECT_EQ(d.count(Op::PlayEffect, "pass_effect_sound.ogg"), 1);
    EXPECT_TRUE(d.storedBool(shownKey));
}

}  // namespace

TEST(Playthrough, FreshInstallPlaysEveryLevelAndIsGreetedOnEachNewPage) {
    GameDriver d;
    d.bootToLevelSelect();
    ASSERT_EQ(Page_status, 2);
    d.tapNode(LS_PAGE_1_Level_1);
    playOn(d, 1, 20);
    EXPECT_EQ(d.storedInt("Level"), 21);
    greetedOnPage(d, 2, "Set1");

    d.tapNode(LS_PAGE_2_Level_1);
    playOn(d, 21, 40);
    EXPECT_EQ(d.storedInt("Level"), 41);
    greetedOnPage(d, 3, "Set2");

    // Levels 42 and 46 are played through all their stages before the next level opens.
    d.tapNode(LS_PAGE_3_Level_1);
    playOn(d, 41, 60);
    // The last pass: every level open, the menu track back, the level select on page 3.
    EXPECT_EQ(d.storedInt("Level"), 61);
    ASSERT_EQ(Page_status, 2);
    d.frame();
    EXPECT_EQ(shownPage(), 3);
    EXPECT_TRUE(d.musicPlaying());
    for (int n = 1; n <= 60; ++n) {
        engine::ImageButton* button = *levelButtonSlot[(n - 1) / 20][(n - 1) % 20];
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isEnabled()) << "level " << n << " is still locked";
    }
}
