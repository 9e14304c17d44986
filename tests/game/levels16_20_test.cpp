// Levels 16 to 20, where they differ from their families: the two-of-four levels 16 and 20
// (only the right photos wait for the menu track; the wrong ones rest once both are found), the
// line levels 17 and 19 played on their own nodes on a screen whose two scales differ, the
// level-18 fish that snaps onto its bowl, and a drag level entered again holding no piece. Each
// level is also played through by its solution.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio.h"
#include "framework/anim_nodes.h"
#include "framework/level_skeleton.h"
#include "framework/sound.h"
#include "levels/page1/page1_globals.h"
#include "mechanics/drag_drop.h"
#include "solver/driver_player.h"
#include "solver/level_entry.h"

namespace {

struct Photo {
    engine::ImageButton** node;
    float x, y;
};
struct RightPhoto {
    engine::ImageButton** node;
    Flag* found;
    float circleX, circleY, circleSize;
};
struct TwoOfFour {
    int level;
    Photo wrong[2];
    RightPhoto right[2];
};

const TwoOfFour kTwoOfFour[] = {
    {16,
     {{&Level16_photo1, 220, 260}, {&Level16_photo4, 580, 100}},
     {{&Level16_photo2, &Level16_checkwin1, 580, 260, 0.5f}, {&Level16_photo3, &Level16_checkwin2, 220, 100, 0.5f}}},
    {20,
     {{&Level20_photo1, 280, 240}, {&Level20_photo3, 360, 180}},
     {{&Level20_photo2, &Level20_checkwin1, 430, 240, 0.25f}, {&Level20_photo4, &Level20_checkwin2, 520, 185, 0.25f}}},
};

void PrintTo(const TwoOfFour& c, std::ostream* os) { *os << "level " << c.level; }

class TwoOfFourLevel : public testing::TestWithParam<TwoOfFour> {};

std::string levelName(int level) { return "Level" + std::to_string(level); }

}  // namespace

TEST_P(TwoOfFourLevel, WrongPhotosShakeUntilBothRightOnesAreFoundThenRest) {
    const TwoOfFour& c = GetParam();
    GameDriver d;
    enterLevel(d, c.level);
    d.tapNode(*c.wrong[0].node);
    EXPECT_EQ(played(d, sound::Wrong), 1);

    d.tapNode(*c.right[0].node);
    EXPECT_TRUE(*c.right[0].found);
    EXPECT_EQ(played(d, sound::Circle), 1);
    EXPECT_EQ(circle_Sprite_batch->position(), level::design(c.right[0].circleX, c.right[0].circleY));
    EXPECT_FLOAT_EQ(circle_Sprite_batch->scaleX(), c.right[0].circleSize * w1);
    d.advance(1.0);
    // One found is not enough to quiet the wrong photos.
    d.tapNode(*c.wrong[1].node);
    EXPECT_EQ(played(d, sound::Wrong), 2);
    EXPECT_FALSE(celebrating());
    d.advance(1.0);

    d.tapNode(*c.right[1].node);
    EXPECT_EQ(circle_Sprite_batch->position(), level::design(c.right[1].circleX, c.right[1].circleY));
    EXPECT_TRUE(celebrating());
    d.clearAudio();
    for (const Photo& w : c.wrong) {
        d.tapNode(*w.node);
        d.frame();
        d.frame();
        EXPECT_EQ((*w.node)->position(), level::design(w.x, w.y));
    }
    EXPECT_EQ(played(d, sound::Wrong), 0);
}

TEST_P(TwoOfFourLevel, OnlyTheRightPhotosWaitWhileTheMenuTrackPlays) {
    const TwoOfFour& c = GetParam();
    GameDriver d;
    enterLevel(d, c.level);
    engine::AudioEngine::instance().resumeBackgroundMusic();
    ASSERT_TRUE(d.musicPlaying());
    for (const RightPhoto& r : c.right) d.tapNode(*r.node);
    EXPECT_FALSE(*c.right[0].found || *c.right[1].found);
    EXPECT_EQ(played(d, sound::Circle), 0);
    d.tapNode(*c.wrong[0].node);
    EXPECT_EQ(played(d, sound::Wrong), 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, TwoOfFourLevel, testing::ValuesIn(kTwoOfFour),
                         [](const testing::TestParamInfo<TwoOfFour>& info) { return levelName(info.param.level); });

namespace {

struct LineLevel {
    int level;
    std::vector<engine::ImageButton**> photo, highlight;
    std::vector<Flag*> selected, done;
    std::vector<engine::Vec2> places;
    // Pairs as photo numbers, in the order of their completion flags, with their line images.
    std::vector<std::pair<int, int>> pairs;
    std::vector<const char*> lines;
    float lineScaleOn1280x600;  // 17 grows its lines to h1 × 0.5, 19 to w1 × 0.6
};

const LineLevel kLineLevels[] = {
    {17,
     {&Level17_photo1, &Level17_photo2, &Level17_photo3, &Level17_photo4},
     {&Level17_photo1_1, &Level17_photo2_1, &Level17_photo3_1, &Level17_photo4_1},
     {&Level17_Check1, &Level17_Check2, &Level17_Check3, &Level17_Check4},
     {&Level17_checkwin1, &Level17_checkwin2},
     {{230, 260}, {230, 80}, {630, 280}, {630, 100}},
     {{1, 4}, {2, 3}},
     {"Level17_Line1.png", "Level17_Line2.png"},
     1.25f * 0.5f},
    {19,
     {&photo1, &photo2, &photo3, &photo4, &photo5, &photo6},
     {&photo1_1, &photo2_1, &photo3_1, &photo4_1, &photo5_1, &photo6_1},
     {&photo1Clicked, &photo2Clicked, &photo3Clicked, &photo4Clicked, &photo5Clicked, &photo6Clicked},
     {&Level19_checkwin1, &Level19_checkwin2, &Level19_checkwin3},
     {{400, 260}, {145, 260}, {660, 260}, {660, 60}, {140, 60}, {410, 60}},
     {{1, 4}, {2, 5}, {3, 6}},
     {"Level19_Line2.png", "Level19_Line1.png", "Level19_Line3.png"},
     1.6f * 0.6f},
};

void PrintTo(const LineLevel& c, std::ostream* os) { *os << "level " << c.level; }

class LineLevelOnItsOwnNodes : public testing::TestWithParam<LineLevel> {};

// A tap on photo K as a child makes it: on whichever of photo and highlight stands at its place.
void tapPhoto(GameDriver& d, const LineLevel& c, int k) {
    engine::ImageButton* photo = *c.photo[k - 1];
    d.tapNode(photo->position() == level::kPark ? *c.highlight[k - 1] : photo);
}

}  // namespace

TEST_P(LineLevelOnItsOwnNodes, LayoutSelectionPairsAndLinesOnAWideScreen) {
    const LineLevel& c = GetParam();
    GameDriver d({1280, 600});
    enterLevel(d, c.level);
    ASSERT_FLOAT_EQ(w1, 1.6f);
    ASSERT_FLOAT_EQ(h1, 1.25f);
    for (std::size_t k = 0; k < c.photo.size(); ++k) {
        EXPECT_EQ((*c.photo[k])->position(), level::design(c.places[k].x, c.places[k].y)) << "photo " << k + 1;
        EXPECT_EQ((*c.highlight[k])->position(), level::kPark) << "highlight " << k + 1;
        EXPECT_TRUE(d.onScreen(*c.photo[k])) << "photo " << k + 1;
    }
    // The level's own selection flag follows a tap.
    tapPhoto(d, c, 1);
    EXPECT_TRUE(*c.selected[0]);
    EXPECT_EQ((*c.highlight[0])->position(), level::design(c.places[0].x, c.places[0].y));
    tapPhoto(d, c, 1);
    EXPECT_FALSE(*c.selected[0]);

    for (std::size_t m = 0; m < c.pairs.size(); ++m) {
        EXPECT_FALSE(celebrating());
        tapPhoto(d, c, c.pairs[m].first);
        tapPhoto(d, c, c.pairs[m].second);
        d.advance(0.8);
        EXPECT_TRUE(*c.done[m]) << "pair " << m + 1;
        auto* line = dynamic_cast<engine::Sprite*>(d.findByImage(c.lines[m]));
        ASSERT_NE(line, nullptr) << c.lines[m];
        EXPECT_FLOAT_EQ(line->scaleX(), c.lineScaleOn1280x600);
        EXPECT_FLOAT_EQ(line->scaleY(), c.lineScaleOn1280x600);
    }
    EXPECT_TRUE(celebrating());
}

TEST_P(LineLevelOnItsOwnNodes, BuildingTheLevelAgainClearsItsFlags) {
    const LineLevel& c = GetParam();
    GameDriver d;
    enterLevel(d, c.level);
    tapPhoto(d, c, c.pairs[0].first);
    tapPhoto(d, c, c.pairs[0].second);
    d.advance(0.8);
    tapPhoto(d, c, c.pairs[1].first);
    ASSERT_TRUE(*c.done[0] && *c.selected[c.pairs[1].first - 1]);
    d.tapNode(Level_Btn_Back);
    d.frame();
    (d.layer()->*levelButtonCallback[0][c.level - 1])(nullptr);
    d.frame();
    for (Flag* f : c.selected) EXPECT_FALSE(*f);
    for (Flag* f : c.done) EXPECT_FALSE(*f);
}

INSTANTIATE_TEST_SUITE_P(Levels, LineLevelOnItsOwnNodes, testing::ValuesIn(kLineLevels),
                         [](const testing::TestParamInfo<LineLevel>& info) { return levelName(info.param.level); });

TEST(Level18, TheFishSnapsOntoTheBowlAndIsDrawnOverIt) {
    GameDriver d;
    enterLevel(d, 18);
    const auto& children = d.layer()->children();
    auto indexOf = [&](const engine::Node* n) {
        return std::find_if(children.begin(), children.end(), [n](const auto& c) { return c.get() == n; }) -
               children.begin();
    };
    // Added in the order of the layout: bowl, banana, fish, bear.
    EXPECT_LT(indexOf(Level18_photo1), indexOf(Level18_photo2));
    EXPECT_LT(indexOf(Level18_photo2), indexOf(Level18_photo3));
    EXPECT_LT(indexOf(Level18_photo3), indexOf(Level18_photo4));
    EXPECT_EQ(Level18_photo1->runningActionCount(), 1u);  // the endless blink

    d.drag(Level18_photo3->position(), level::design(200, 40));
    EXPECT_TRUE(Level18_photo1_win);
    EXPECT_EQ(Level18_photo3->position(), Level18_photo1->position());
    EXPECT_EQ(played(d, sound::Right), 1);
    EXPECT_TRUE(celebrating());
    d.advance(0.6);  // the bowl blinks once over 0.5 s and stays shown
    EXPECT_EQ(Level18_photo1->runningActionCount(), 0u);
    EXPECT_TRUE(Level18_photo1->isVisible());
}

namespace {
class DragLevelEntry : public testing::TestWithParam<int> {};
}  // namespace

// Levels 15 and 18 alike: the first decoy is held when the back key leaves the level.
TEST_P(DragLevelEntry, APieceHeldWhenTheLevelWasLeftDoesNotFollowTheNextFinger) {
    const int n = GetParam();
    GameDriver d;
    enterLevel(d, n);
    const drag::Member& m = *drag::member(n);
    const drag::Piece& decoy =
        *std::find_if(m.pieces.begin(), m.pieces.end(), [](const drag::Piece& p) { return !p.isRight(); });
    const engine::Vec2 home = (*decoy.node)->position();
    d.touchDown(home);
    ASSERT_TRUE(*decoy.moving);
    d.back();
    d.touchUp(home);  // on the level select, where no level listens
    (d.layer()->*levelButtonCallback[0][n - 1])(nullptr);
    d.frame();
    ASSERT_EQ(currentLevel, n);
    d.clearAudio();
    d.touchDown(level::design(400, 300));
    d.touchMove(level::design(200, 300));
    d.touchUp(level::design(200, 300));
    EXPECT_EQ((*decoy.node)->position(), home);
    EXPECT_EQ(played(d, sound::Wrong), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, DragLevelEntry, testing::Values(15, 18),
                         [](const testing::TestParamInfo<int>& info) { return levelName(info.param); });

