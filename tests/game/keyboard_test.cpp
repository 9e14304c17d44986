// Keyboard and switch access: the game played with Tab and Enter alone, the drag levels with a
// piece picked up by one Enter and dropped by another, and R for the prompt again.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "driver.h"
#include "engine/keyboard_focus.h"
#include "framework/sound.h"
#include "levels/page1/page1_globals.h"
#include "mechanics/drag_drop.h"
#include "pages/level_select.h"
#include "pages/title_page.h"
#include "solver/driver_player.h"
#include "solver/keyboard_player.h"
#include "solver/level_entry.h"

namespace {

using Op = engine::headless::AudioCall::Op;
using Role = engine::FocusTarget::Role;

bool isNode(const engine::FocusTarget& t, const engine::Node* node) { return t.node.lock().get() == node; }

TEST(Keyboard, FromTheTitlePageIntoLevelOneAndThroughItWithKeysAlone) {
    GameDriver d;
    d.boot();
    KeyboardPlayer keys(d);
    ASSERT_TRUE(keys.focusOn([](const auto& t) { return isNode(t, First_Start); }));
    keys.press(engine::FocusKey::Activate);
    d.advance(0.5);
    ASSERT_EQ(Page_status, 2);
    ASSERT_TRUE(keys.focusOn([](const auto& t) { return isNode(t, LS_PAGE_1_Level_1); }));
    keys.press(engine::FocusKey::Activate);
    ASSERT_EQ(Page_status, 3);
    ASSERT_EQ(currentLevel, 1);

    ASSERT_TRUE(solver::solveAndPass(keys));
    EXPECT_EQ(keys.failure(), "");
    EXPECT_EQ(currentLevel, 2);
    EXPECT_EQ(d.storedInt("Level"), 2);
}

class EveryLevelByKeys : public ::testing::TestWithParam<int> {};

// Whatever level the solver passes with a finger, it passes with the keys.
TEST_P(EveryLevelByKeys, IsSolvedWithTabAndEnterAlone) {
    const int n = GetParam();
    {
        GameDriver d;
        enterLevel(d, n);
        DriverPlayer finger(d);
        if (!solver::solveAndPass(finger)) GTEST_SKIP() << "the solver does not pass level " << n << " yet";
    }
    GameDriver d;
    enterLevel(d, n);
    KeyboardPlayer keys(d);
    ASSERT_TRUE(solver::solveAndPass(keys)) << "level " << n << " did not pass; " << keys.failure();
    EXPECT_EQ(keys.failure(), "") << "level " << n;
    EXPECT_GT(keys.presses(), 0);
    EXPECT_TRUE(Page_status == 2 || currentLevel != n) << "level " << n;
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevelByKeys, ::testing::Range(1, 61),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

// The first drag level with a decoy: Enter picks the decoy up, the ring goes to a place and the
// decoy with it, Enter there lets go, and the decoy is sent home with the wrong sound, as a finger's.
TEST(Keyboard, ADecoyDroppedOnAPlaceByKeysGoesHomeAsAFingersDoes) {
    const drag::Member* member = nullptr;
    const drag::Piece* decoy = nullptr;
    for (const drag::Member& m : drag::members())
        for (const drag::Piece& p : m.pieces)
            if (!member && !p.isRight()) {
                member = &m;
                decoy = &p;
            }
    if (!member) GTEST_SKIP() << "no drag level with a decoy is registered";
    GameDriver d;
    enterLevel(d, member->level);
    d.advance(0.5);
    const engine::Vec2 home = (*decoy->node)->position();
    KeyboardPlayer keys(d);
    ASSERT_TRUE(keys.focusOn([&](const auto& t) { return t.role == Role::PickUp && isNode(t, *decoy->node); }));
    d.clearAudio();
    keys.press(engine::FocusKey::Activate);
    ASSERT_TRUE(engine::KeyboardFocus::instance().isHolding());
    ASSERT_TRUE(*decoy->moving) << "the decoy was grabbed by the keyboard's finger";
    const auto place = engine::KeyboardFocus::instance().focused();
    ASSERT_TRUE(place && place->role == Role::Place);
    EXPECT_EQ((*decoy->node)->position(), place->point) << "the held decoy follows the ring";

    keys.press(engine::FocusKey::Activate);
    EXPECT_FALSE(*decoy->moving);
    EXPECT_EQ(played(d, "Wrong_effect_1.mp3"), 1);
    d.advance(0.6);
    EXPECT_EQ((*decoy->node)->position(), home);
    EXPECT_FALSE(*member->solved);
    const auto back = engine::KeyboardFocus::instance().focused();
    ASSERT_TRUE(back);
    EXPECT_TRUE(isNode(*back, *decoy->node)) << "the ring came back to the decoy";
}

TEST(Keyboard, RSpeaksTheLevelsPromptAgainOnlyInsideALevelWithSoundOn) {
    struct Case {
        const char* what;
        int level;  // 0: the level select
        bool music;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"a level with one prompt", 8, true, {"Level8_Sound.mp3"}},
        {"a staged level: the prompt its stage spoke", 42, true, {"Level42_Sound_1.mp3"}},
        {"sound off", 8, false, {}},
        {"the level select", 0, true, {}},
    };
    for (const Case& c : cases) {
        GameDriver d;
        if (c.level > 0) {
            enterLevel(d, c.level, c.music);
        } else {
            d.bootToLevelSelect();
            d.clearAudio();
        }
        sound::replayPrompt();
        EXPECT_EQ(d.effectsPlayed(), c.heard) << c.what;
        EXPECT_EQ(d.count(Op::StopAllEffects), c.heard.empty() ? 0 : 1) << c.what;
    }
}

// A level's own words that answer a tap (level 12's cake) are not its prompt: R still asks the
// level's question.
TEST(Keyboard, RSpeaksThePromptNotTheWordsOfAnAnswer) {
    GameDriver d;
    enterLevel(d, 12);
    d.tapNode(Level12_photo1);
    ASSERT_EQ(d.count(Op::PlayEffect, "Level12_Sound_1.mp3"), 1);
    d.clearAudio();
    sound::replayPrompt();
    EXPECT_EQ(d.effectsPlayed(), std::vector<std::string>{"Level12_Sound.mp3"});
}

}  // namespace
