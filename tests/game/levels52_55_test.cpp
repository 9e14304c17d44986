// Levels 52 to 55: every level solves and passes as the solver plays it, silently with sound off;
// then each level's own particulars: level 52's order of pictures, level 53's clouds that fade
// with their pair, level 54's wrong photos that never stop, level 55's hops and its wrong photos
// each stopped by its own flag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/level_skeleton.h"
#include "framework/sound.h"
#include "levels/page3/page3_globals.h"
#include "level_pass.h"
#include "solver/level_entry.h"

namespace {

// Where the node stands among the layer's children (its menu's place for a button), or -1.
int drawnAt(const GameDriver& d, const engine::Node* node) {
    const auto& children = d.layer()->children();
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i].get() == node || children[i].get() == node->parent()) return static_cast<int>(i);
    return -1;
}

}  // namespace

TEST(Level52, HeadThenCarrotThenDecoysAreAddedInOrderUnderTheBackButton) {
    GameDriver d;
    enterLevel(d, 52);
    const engine::Node* inOrder[] = {Level52_pSprite, Level52_photo1, Level52_photo2, Level52_photo3, Level52_photo4,
                                     Level_Btn_Back};
    for (std::size_t i = 1; i < std::size(inOrder); ++i)
        EXPECT_LT(drawnAt(d, inOrder[i - 1]), drawnAt(d, inOrder[i])) << "node " << i;
    EXPECT_GT(Level52_photo1->runningActionCount(), 0u) << "the head blinks from the start";
    const level::Fit fit = level::fitOf(Level52_pSprite);
    EXPECT_FLOAT_EQ(Level_Btn_Back->scaleX(), static_cast<float>(fit.x * 0.9));
    EXPECT_EQ(Level_Btn_Back->position(), level::design(750, 435));
}

TEST(Level53, CloudsLieUnderThePhotosAndEachMatchFadesOnlyItsOwnCloud) {
    GameDriver d;
    enterLevel(d, 53);
    // Clouds by number in the first menu (the grey cloud of pair 2 on top), photos above them.
    const engine::Node* clouds = Level53_photo7->parent();
    ASSERT_NE(clouds, nullptr);
    EXPECT_EQ(Level53_photo8->parent(), clouds);
    EXPECT_EQ(Level53_photo9->parent(), clouds);
    ASSERT_EQ(clouds->children().size(), 3u);
    EXPECT_EQ(clouds->children()[0].get(), Level53_photo7);
    EXPECT_EQ(clouds->children()[1].get(), Level53_photo8);
    EXPECT_EQ(clouds->children()[2].get(), Level53_photo9);
    EXPECT_LT(drawnAt(d, clouds), drawnAt(d, Level53_photo1));
    EXPECT_LT(drawnAt(d, Level53_photo1), drawnAt(d, Level_Btn_Back));

    // Pair 3, the bee and the flower: the rising line, and the blue cloud goes.
    d.tapNode(Level53_photo3);
    d.tapNode(Level53_photo4);
    engine::Node* line = d.findByImage("Level53_Line2.png");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->position(), level::design(380, 200));
    d.advance(1.05);
    EXPECT_TRUE(Level53_checkwin3);
    EXPECT_EQ(Level53_photo8->opacity(), 0);
    EXPECT_EQ(Level53_photo7->opacity(), 255);
    EXPECT_EQ(Level53_photo9->opacity(), 255);
    EXPECT_EQ(Level53_photo8->parent(), clouds) << "a faded cloud stays in its menu";

    // Pairs 1 and 2 share the gentle line at two heights; the treasure shows after the third.
    d.tapNode(Level53_photo1);
    d.tapNode(Level53_photo5);
    d.tapNode(Level53_photo6);
    d.tapNode(Level53_photo2);
    d.advance(0.7);
    EXPECT_FALSE(celebrating()) << "the last line is still growing";
    d.advance(0.1);
    EXPECT_TRUE(celebrating());
    d.advance(0.25);
    for (const engine::Node* cloud : {Level53_photo7, Level53_photo8, Level53_photo9}) EXPECT_EQ(cloud->opacity(), 0);
}

TEST(Level54, LastCircleIsCutByTheWinAndTheWrongPhotosShakeOnAfterTheWin) {
    GameDriver d;
    enterLevel(d, 54);
    d.tapNode(Level54_photo1);
    EXPECT_EQ(heard(d), std::vector<std::string>{"play " + std::string(sound::Circle)});
    d.advance(0.6);
    d.clearAudio();
    d.tapNode(Level54_photo4);
    const std::vector<std::string> win = heard(d);
    ASSERT_GE(win.size(), 2u);
    EXPECT_EQ(win[0], "play " + std::string(sound::Circle));
    EXPECT_EQ(win[1], "stop");
    EXPECT_TRUE(celebrating());

    for (engine::ImageButton* wrong : {Level54_photo2, Level54_photo3}) {
        d.clearAudio();
        d.tapNode(wrong);
        EXPECT_EQ(played(d, sound::Wrong), 1);
        EXPECT_GT(wrong->runningActionCount(), 0u);
    }
    d.advance(0.75);
    EXPECT_EQ(Level54_photo2->position(), level::design(600, 280));
    EXPECT_EQ(Level54_photo3->position(), level::design(200, 100));
    EXPECT_EQ(currentLevel, 54) << "still before the pass";
}

TEST(Level55, RightPhotoHopsSilentlyInPlaceThenItsCircleAndTheWinComeASecondLater) {
    GameDriver d;
    enterLevel(d, 55);
    const engine::Vec2 home = level::design(460, 100);
    d.tapNode(Level55_photo5);
    EXPECT_TRUE(heard(d).empty()) << "no right sound, no stop";
    EXPECT_TRUE(Level55_checkwin2) << "set at the tap";
    d.advance(0.15);
    EXPECT_EQ(Level55_photo5->position().x, home.x);
    EXPECT_GT(Level55_photo5->position().y, home.y);
    d.tapNode(Level55_photo5);  // during the hop: nothing more
    d.advance(0.7);
    EXPECT_EQ(played(d, sound::Circle), 0);
    d.advance(0.15);
    EXPECT_EQ(Level55_photo5->position(), home);
    EXPECT_EQ(played(d, sound::Circle), 1);
    EXPECT_FALSE(celebrating());

    d.clearAudio();
    d.tapNode(Level55_photo3);
    d.advance(0.95);
    EXPECT_FALSE(celebrating());
    d.advance(0.1);
    EXPECT_TRUE(celebrating());
    EXPECT_EQ(Level55_photo3->position(), level::design(620, 280));
    const std::vector<std::string> end = heard(d);
    ASSERT_GE(end.size(), 2u);
    EXPECT_EQ(end[0], "play " + std::string(sound::Circle));
    EXPECT_EQ(end[1], "stop");
}

// Photos 1 and 4 stop once the lower row is solved, photo 2 once the upper row is, photo 6 never.
TEST(Level55, EachWrongPhotoIsStoppedByItsOwnFlag) {
    GameDriver d;
    enterLevel(d, 55);
    auto shakes = [&d](engine::ImageButton* photo) {
        d.clearAudio();
        d.tapNode(photo);
        const bool moved = photo->runningActionCount() > 0;
        EXPECT_EQ(played(d, sound::Wrong), moved ? 1 : 0);
        return moved;
    };
    struct Row {
        engine::ImageButton** found;  // the right photo found before the row, hops included
        bool photo1, photo2, photo4, photo6;
    };
    const Row rows[] = {{nullptr, true, true, true, true},
                        {&Level55_photo5, false, true, false, true},
                        {&Level55_photo3, false, false, false, true}};
    for (const Row& row : rows) {
        if (row.found) {
            d.tapNode(*row.found);
            d.advance(1.1);  // the hop, and the shakes of the row before
        }
        const std::string after = row.found ? (row.found == &Level55_photo5 ? "lower row" : "both rows") : "none";
        EXPECT_EQ(shakes(Level55_photo1), row.photo1) << after;
        EXPECT_EQ(shakes(Level55_photo2), row.photo2) << after;
        EXPECT_EQ(shakes(Level55_photo4), row.photo4) << after;
        EXPECT_EQ(shakes(Level55_photo6), row.photo6) << after;
    }
    EXPECT_TRUE(celebrating());
}
