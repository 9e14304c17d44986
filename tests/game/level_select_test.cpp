// The level select: first run of the store, the lock rule, tabs, the page chosen on entry and
// the two set-reward sequences.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/level_table.h"
#include "driver.h"
#include "framework/sound.h"
#include "pages/level_select.h"
#include "solver/level_entry.h"

using Op = engine::headless::AudioCall::Op;


TEST(LevelSelect, FreshInstallWritesEveryKeyAndFlushesEachStep) {
    GameDriver d;
    d.boot();
    // The log is compared whole, so the position of each flush counts too: the page state reaches
    // the disk before the two sound defaults are set.
    const std::vector<std::string> title{"set Page_status=1", "flush", "set MusicExist=true", "set Music=true",
                                         "flush"};
    EXPECT_EQ(d.storeLog(), title);
    d.clearStoreLog();
    d.tapDesign(400, 160);
    d.frame();
    // The three reward keys share one flush, while the unlocked level and the page state each get
    // their own.
    const std::vector<std::string> select{"set Level=1",    "flush", "set set1_set_2_Exist=true", "set Set1=false",
                                          "set Set2=false", "flush", "set Page_status=2",         "flush"};
    EXPECT_EQ(d.storeLog(), select);
    d.clearStoreLog();
    d.tapNode(LS_PAGE_1_Level_1);
    EXPECT_EQ(d.storeLog(), (std::vector<std::string>{"set Page_status=3", "flush"}));
    d.clearStoreLog();
    // A second title page and level select write only the page state.
    d.back();
    // The first back leaves level 1 for the level select (state 2), this one goes on to the title
    // page (state 1), and the tap on the start button returns to 2.
    d.back();
    d.tapDesign(400, 160);
    d.frame();
    EXPECT_EQ(d.storeLog(), (std::vector<std::string>{"set Page_status=2", "flush", "set Page_status=1", "flush",
                                                      "set Page_status=2", "flush"}));
}

TEST(LevelSelect, FreshInstallOpensLevelOneOnPageOne) {
    GameDriver d;
    d.bootToLevelSelect();
    ASSERT_EQ(Page_status, 2);
    EXPECT_EQ(d.storedInt("Level"), 1);
    EXPECT_TRUE(d.storedBool("set1_set_2_Exist"));
    EXPECT_TRUE(d.storedHas("Set1"));
    // The fallback is true, so a false result can only come from a stored value, not from a
    // missing key.
    EXPECT_FALSE(d.storedBool("Set1", true));
    EXPECT_FALSE(d.storedBool("Set2", true));
    EXPECT_EQ(d.storedInt("Page_status"), 2);
    EXPECT_EQ(playedLevel, 1);
    EXPECT_EQ(currentLevel, 0);
    EXPECT_EQ(shownPage(), 1);
    EXPECT_EQ(d.layer()->runningActionCount(), 0u) << "no reward on a fresh install";
    // Only the first page's prompts are preloaded.
    EXPECT_TRUE(Set1_effect_loaded);
    EXPECT_FALSE(Set2_effect_loaded);
    // The last prompt of level 14 belongs to page one and shows that levels with several prompts
    // are preloaded in full.
    EXPECT_EQ(d.count(Op::PreloadEffect, "Level14_Sound_6.mp3"), 1);
}

TEST(LevelSelect, PageOnePreloadsItsPromptsInLevelOrderAfterTheBaseList) {
    GameDriver d;
    d.bootToLevelSelect();
    std::vector<std::string> preloaded;
    for (const auto& call : d.audio())
        if (call.op == Op::PreloadEffect) preloaded.push_back(call.file);
    // The erase below removes 15 entries, so the test must stop here if the log holds fewer.
    ASSERT_GE(preloaded.size(), 15u);
    preloaded.erase(preloaded.begin(), preloaded.begin() + 15);
    std::vector<std::string> expected;
    auto add = [&](const std::string& f) { expected.push_back(f); };
    // Levels 11 and 14 have two and six prompts and the others one each, which makes 26 files for
    // the page.
    for (int n = 1; n <= 10; ++n) add("Level" + std::to_string(n) + "_Sound.mp3");
    add("Level11_Sound_1.mp3");
    add("Level11_Sound_2.mp3");
    add("Level12_Sound.mp3");
    add("Level13_Sound.mp3");
    for (int k = 1; k <= 6; ++k) add("Level14_Sound_" + std::to_string(k) + ".mp3");
    for (int n = 15; n <= 20; ++n) add("Level" + std::to_string(n) + "_Sound.mp3");
    EXPECT_EQ(preloaded, expected);
}

TEST(Sound, PromptOfEachLevel) {
    // Besides ordinary levels the table holds two inside the range that have no fixed prompt, 42
    // and 46, and the numbers 0 and 61 just outside it, which must also give an empty name.
    const std::pair<int, const char*> cases[] = {{1, "Level1_Sound.mp3"},
                                                 {11, "Level11_Sound_1.mp3"},
                                                 {12, "Level12_Sound.mp3"},
                                                 {14, "Level14_Sound_1.mp3"},
                                                 {35, "Level35_Sound_1.mp3"},
                                                 {42, ""},
                                                 {46, ""},
                                                 {58, "Level58_Sound.mp3"},
                                                 {59, "Level59_Sound_1.mp3"},
                                                 {60, "Level60_Sound_1.mp3"},
                                                 {0, ""},
                                                 {61, ""}};
    for (const auto& [level, file] : cases) EXPECT_EQ(sound::promptFor(level), file) << "level " << level;
}

// One stored level and what it should open. Tab 2 opens from 21 and tab 3 from 41; values outside
// the range are clamped, so -3 still opens level 1 and 61 opens no more than 60.
struct LockCase {
    int stored;
    bool tab2, tab3;
    int lastOpen;  // highest open level
};

class LockRule : public ::testing::TestWithParam<LockCase> {};

TEST_P(LockRule, OpensLevelsUpToTheStoredLevel) {
    const LockCase c = GetParam();
    GameDriver d;
    d.store("Level", c.stored);
    // Marks both rewards as already seen, so no reward sequence starts while the buttons and tabs
    // are checked.
    d.storeBool("set1_set_2_Exist", true);
    d.storeBool("Set1", true);
    d.storeBool("Set2", true);
    d.bootToLevelSelect();
    ASSERT_EQ(Page_status, 2);
    EXPECT_EQ(LS_PAGE_1->hasCallback(), true);
    EXPECT_EQ(LS_PAGE_2->hasCallback(), c.tab2);
    EXPECT_EQ(LS_PAGE_2->normalImage(), c.tab2 ? "LS_2.png" : "LS_G_2.png");
    EXPECT_EQ(LS_PAGE_3->hasCallback(), c.tab3);
    EXPECT_EQ(LS_PAGE_3->normalImage(), c.tab3 ? "LS_3.png" : "LS_G_3.png");
    for (int n = 1; n <= 60; ++n) {
        // Turns a level number into page and slot, both counted from 0: level 20 is [0][19] and
        // level 21 is [1][0]. The slot leads to the button's pointer, so it is read after the
        // level select has been built.
        engine::ImageButton* b = *levelButtonSlot[(n - 1) / 20][(n - 1) % 20];
        const bool open = n <= c.lastOpen;
        const std::string num = std::to_string(n);
        EXPECT_EQ(b->hasCallback(), open) << "level " << n;
        EXPECT_EQ(b->normalImage(), (open ? "LS_L" : "LS_G_L") + num + ".png") << "level " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(StoredLevels, LockRule,
                         ::testing::Values(LockCase{1, false, false, 1}, LockCase{21, true, false, 21},
                                           LockCase{41, true, true, 41}, LockCase{61, true, true, 60},
                                           LockCase{60, true, true, 60}, LockCase{-3, false, false, 1}),
                         [](const auto& info) {
                             // Test names may not contain a minus sign, so -3 is spelled Minus3.
                             const int v = info.param.stored;
                             return "Stored" + std::string(v < 0 ? "Minus" : "") + std::to_string(v < 0 ? -v : v);
                         });

TEST(LevelSelect, GridPlacesTwentyButtonsInFourRowsOfFive) {
    GameDriver d;
    d.bootToLevelSelect();
    ASSERT_EQ(Page_status, 2);
    // Columns are 120 apart from x 230 and rows 105 apart downwards from y 400. Button 13 is the
    // third in the third row: 230 + 2 * 120 = 470 and 400 - 2 * 105 = 190.
    const engine::Vec2 expected[] = {{230, 400}, {350, 400}, {710, 400}, {230, 295}, {470, 190}, {710, 85}};
    const int k[] = {1, 2, 5, 6, 13, 20};
    for (int page = 0; page < 3; ++page)
        for (int i = 0; i < 6; ++i) EXPECT_EQ((*levelButtonSlot[page][k[i] - 1])->position(), expected[i]);
}

TEST(LevelSelect, LockedButtonsAndGreyTabsAreSilentAndDead) {
    GameDriver d;
    d.bootToLevelSelect();
    ASSERT_EQ(Page_status, 2);
    d.clearAudio();
    // On a fresh install only level 1 is open, so both this button and the tab for page 2 are
    // locked.
    d.tapNode(LS_PAGE_1_Level_2);
    d.tapNode(LS_PAGE_2);
    EXPECT_EQ(Page_status, 2);
    EXPECT_EQ(shownPage(), 1);
    EXPECT_TRUE(d.effectsPlayed().empty());
}

TEST(LevelSelect, TabsClickAndPreloadTheirPageOnce) {
    GameDriver d;
    // Level 45 lies on page 3, so all three tabs are open.
    d.store("Level", 45);
    d.bootToLevelSelect();
    ASSERT_EQ(Page_status, 2);
    d.clearAudio();
    d.tapNode(LS_PAGE_3);
    EXPECT_EQ(shownPage(), 3);
    EXPECT_EQ(d.effectsPlayed(), std::vector<std::string>{"Button_Effect_1.mp3"});
    EXPECT_EQ(d.count(Op::PreloadEffect, "Level60_Sound_2.mp3"), 1);
    d.tapNode(LS_PAGE_1);
    d.tapNode(LS_PAGE_3);
    // The log was not cleared between the visits, so a count of 1 covers both and proves that the
    // second one preloaded nothing.
    EXPECT_EQ(d.count(Op::PreloadEffect, "Level60_Sound_2.mp3"), 1);
}

TEST(LevelSelect, LevelButtonBuildsTheLevelThenPausesTheTrackWithTheEntryClick) {
    GameDriver d;
    d.bootToLevelSelect();
    ASSERT_EQ(Page_status, 2);
    d.clearAudio();
    d.tapNode(LS_PAGE_1_Level_1);
    EXPECT_EQ(Page_status, 3);
    EXPECT_EQ(currentLevel, 1);
    EXPECT_EQ(d.storedInt("Page_status"), 3);
    const auto played = d.effectsPlayed();
    ASSERT_EQ(played.size(), 2u);
    // The prompt comes before the click because the level is built first; swapping those steps in
    // the game would swap these two entries.
    EXPECT_EQ(played[0], "Level1_Sound.mp3");
    EXPECT_EQ(played[1], "Button_Effect_2.mp3");
    EXPECT_FALSE(d.musicPlaying());
}

// The page shown on entry, from the level just left, and the rewards it starts.
struct EntryCase {
    int left;           // level the back button leaves
    bool set1, set2;    // stored before
    int pageAtOnce;     // page right after the build
    int pageNextFrame;  // page a frame later (the reward switches it)
    bool reward1, reward2;
};

class PageOnEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(PageOnEntry, FollowsTheLevelJustLeft) {
    const EntryCase c = GetParam();
    GameDriver d;
    // With 61 stored every level is open, so the lock rule has no influence on the page chosen.
    d.store("Level", 61);
    d.storeBool("set1_set_2_Exist", true);
    d.storeBool("Set1", c.set1);
    d.storeBool("Set2", c.set2);
    d.bootToLevelSelect();
    ASSERT_EQ(Page_status, 2);
    // Builds the level directly, without a tap on its button, so that it becomes the level just
    // left when Level_Back runs.
    buildLevel(d.layer(), c.left);
    d.frame();
    ASSERT_EQ(currentLevel, c.left);
    d.layer()->Level_Back(nullptr);
    EXPECT_EQ(currentLevel, 0);
    EXPECT_EQ(shownPage(), c.pageAtOnce);
    d.frame();
    EXPECT_EQ(shownPage(), c.pageNextFrame);
    // A reward counts as shown once it has played to its end; re-entering then shows the page
    // without a second reward.
    EXPECT_EQ(d.storedBool("Set1"), c.set1);
    // One frame has switched the page but the reward is still playing, so neither flag may have
    // changed yet.
    EXPECT_EQ(d.storedBool("Set2"), c.set2);
    d.advance(2.0);
    EXPECT_EQ(d.storedBool("Set1"), c.set1 || c.reward1);
    EXPECT_EQ(d.storedBool("Set2"), c.set2 || c.reward2);
    // Enters the level select again with the flags now stored; a reward that was still due would
    // add a running action.
    d.layer()->initMenu();
    EXPECT_EQ(d.layer()->runningActionCount(), 0u);
}

// The first reward is due when the level left is 20 or higher and Set1 is false, the second from
// 40 with Set2 false. Leaving 45 with neither seen shows page 2 at once, page 3 a frame later, and
// ends with both flags stored.
INSTANTIATE_TEST_SUITE_P(
    Levels, PageOnEntry,
    ::testing::Values(EntryCase{5, true, true, 1, 1, false, false}, EntryCase{20, false, false, 1, 2, true, false},
                      EntryCase{20, true, true, 1, 1, false, false}, EntryCase{25, true, false, 2, 2, false, false},
                      EntryCase{25, false, false, 1, 2, true, false}, EntryCase{40, true, false, 2, 3, false, true},
                      EntryCase{45, false, false, 2, 3, true, true}, EntryCase{60, true, true, 3, 3, false, false}),
    [](const auto& info) {
        const EntryCase& c = info.param;
        return "Left" + std::to_string(c.left) + (c.set1 ? "_Set1" : "") + (c.set2 ? "_Set2" : "");
    });

namespace {
// The level select as the pass of level 20 builds it the first time: the page-2 reward is due.
void levelSelectAfterLevel20(GameDriver& d) {
    // The reward flags are not seeded, so the first level select stores them as false and the
    // page-2 reward is still owed.
    d.store("Level", 21);
    d.bootToLevelSelect();
    ASSERT_EQ(Page_status, 2);
    // Set by hand after the boot so that the second build takes level 20 as the one just left.
    currentLevel = 20;
    d.layer()->initMenu();
}
}  // namespace

TEST(LevelSelect, RewardSequenceSwitchesPageAtOnceAndStartsTheRewardAfterTwoTenths) {
    GameDriver d;
    levelSelectAfterLevel20(d);
    EXPECT_EQ(d.layer()->runningActionCount(), 1u);
    // The page switch needs this frame; the wait that follows it keeps the action count at 1.
    d.frame();
    EXPECT_EQ(shownPage(), 2);
    EXPECT_EQ(d.layer()->runningActionCount(), 1u) << "the wait of 0.2 s is still running";
    EXPECT_EQ(d.findByImage("Mid_000001.png"), nullptr);
    d.advance(0.2);
    EXPECT_EQ(d.layer()->runningActionCount(), 0u);
    EXPECT_NE(d.findByImage("Mid_000001.png"), nullptr);
}

// Leaving the level select before the reward's wait is over: the reward belongs to the page left
// and must not play over the title page or a level.
TEST(LevelSelect, LeavingSoonAfterARewardStartedStopsTheRewardSequence) {
    // Both ways out are tried, each with a new driver and a fresh settings file, so the first pass
    // cannot mark the reward as seen for the second.
    for (bool byBackKey : {true, false}) {
        SCOPED_TRACE(byBackKey ? "back key" : "level button");
        GameDriver d;
        levelSelectAfterLevel20(d);
        d.frame();
        // The wait must still be running at this point, otherwise leaving would have nothing to
        // stop and the checks below would prove nothing.
        ASSERT_EQ(d.layer()->runningActionCount(), 1u);
        if (byBackKey)
            d.back();
        else
            d.tapNode(LS_PAGE_2_Level_1);
        const int page = byBackKey ? 1 : 3;
        EXPECT_EQ(Page_status, page);
        EXPECT_EQ(d.layer()->runningActionCount(), 0u);
        d.clearAudio();
        // Far longer than the 0.2 second wait, so a sequence that survived the exit would show its
        // picture and play its sound by now.
        d.advance(2.0);
        EXPECT_EQ(Page_status, page);
        EXPECT_EQ(d.findByImage("Mid_000001.png"), nullptr);
        EXPECT_EQ(d.count(Op::PlayEffect, "pass_effect_sound.ogg"), 0);
        // The reward was never seen, so it is not lost: the next arrival from level 20 or later plays it.
        EXPECT_FALSE(d.storedBool("Set1"));
        // Uses 21 rather than 20 to show that the reward stays due after later levels too, not
        // just straight after the one that earned it.
        currentLevel = 21;
        d.layer()->initMenu();
        d.advance(2.0);
        EXPECT_EQ(d.count(Op::PlayEffect, "pass_effect_sound.ogg"), 1);
        EXPECT_TRUE(d.storedBool("Set1"));
    }
}
