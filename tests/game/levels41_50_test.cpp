// Levels 41 and 43 to 50: every level solves and passes as the solver plays it, silently with
// sound off; then what each does beyond its family: level 41's layering and at-once celebration,
// level 43's colour column and silent wrong fills, the glides and timings of 44, 45 and 48,
// level 47's two wrong photos and two circle sizes, and level 49's second line over a done pair.
#include <gtest/gtest.h>

#include <string>

#include "framework/anim_nodes.h"
#include "framework/level_skeleton.h"
#include "framework/sound.h"
#include "level_pass.h"
#include "levels/page3/page3_globals.h"
#include "mechanics/drag_drop.h"

namespace {

// The index of a node among the layer's children: its drawing order.
int drawOrder(GameDriver& d, const engine::Node* node) {
    const auto& children = d.layer()->children();
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i].get() == node) return static_cast<int>(i);
    return -1;
}

int sprites(GameDriver& d, const std::string& image) {
    int n = 0;
    for (engine::Node* node : d.nodes())
        if (auto* s = dynamic_cast<engine::Sprite*>(node); s && s->imageName() == image) ++n;
    return n;
}

}  // namespace

TEST(Level41, BoardUnderThePiecesAndTheFinishedPictureOverThemWithTheCelebrationAtOnce) {
    GameDriver d;
    enterLevel(d, 41);
    EXPECT_EQ(Level41_photo5->position(), level::design(335, 180));
    EXPECT_LT(drawOrder(d, Level41_pSprite), drawOrder(d, Level41_photo5));
    EXPECT_LT(drawOrder(d, Level41_photo5), drawOrder(d, Level41_photo1));
    EXPECT_LT(drawOrder(d, Level41_photo3), drawOrder(d, Level41_photo4));

    // A piece let go in another piece's gap goes home with the wrong sound.
    const drag::Member& m = *drag::member(41);
    const engine::Vec2 home = Level41_photo1->position();
    d.drag(home, level::design(230, 80));  // the tulip's gap
    EXPECT_FALSE(Level41_photo1_win);
    EXPECT_EQ(played(d, sound::Wrong), 1);
    d.advance(0.6);
    EXPECT_EQ(Level41_photo1->position(), home);

    for (std::size_t i = 0; i + 1 < m.pieces.size(); ++i) {
        const drag::Piece& p = m.pieces[i];
        d.drag((*p.node)->position(), level::design((p.zone.x0 + p.zone.x1) / 2, (p.zone.y0 + p.zone.y1) / 2));
    }
    EXPECT_EQ(d.findByImage("Level41_20.png"), nullptr);
    EXPECT_FALSE(celebrating());
    // The last piece: picture and celebration on the same touch up.
    d.touchDown(Level41_photo4->position());
    d.touchMove(level::design(300, 240));
    d.touchUp(level::design(300, 240));
    EXPECT_TRUE(Level41_win);
    EXPECT_TRUE(celebrating());
    const engine::Node* finished = d.findByImage("Level41_20.png");
    ASSERT_NE(finished, nullptr);
    EXPECT_EQ(finished->position(), level::design(335, 180));
    EXPECT_GT(drawOrder(d, finished), drawOrder(d, Level41_photo4));
    EXPECT_EQ(Level41_photo2->position(), level::design(200, 46.5f));
}

TEST(Level43, TheColumnBlinksUntilAColourIsChosenAndOnlyItsOwnColourFillsAFlower) {
    GameDriver d;
    enterLevel(d, 43);
    EXPECT_EQ(Level43_Menu_1->tag(), 0);
    EXPECT_EQ(Level43_Menu_1->runningActionCount(), 1u);
    for (engine::ImageButton* look : {Level43_photo1_1, Level43_photo2_1, Level43_photo3_1, Level43_photo4_1})
        EXPECT_EQ(look->position(), level::kPark);

    // Areas tapped with no colour chosen: nothing at all, and the column keeps blinking.
    tapButton(d, Level43_photo5);
    EXPECT_FALSE(Level43_checkwin2);
    EXPECT_TRUE(d.audio().empty());
    EXPECT_EQ(Level43_Menu_1->tag(), 0);

    d.tapNode(Level43_blink1);  // the hotspot over colour 1
    EXPECT_EQ(Level43_Menu_1->tag(), 1);
    EXPECT_TRUE(Level43_CheckColor1);
    EXPECT_EQ(Level43_photo1_1->position(), level::design(720, 300));
    EXPECT_EQ(Level43_photo1->position(), level::kPark);
    d.advance(0.15);
    EXPECT_EQ(Level43_Menu_1->runningActionCount(), 1u);
    d.advance(0.1);
    EXPECT_EQ(Level43_Menu_1->runningActionCount(), 0u);
    EXPECT_TRUE(Level43_Menu_1->isVisible());

    // Colour 1 is the second tulip's; the first tulip takes colour 2 and stays silent.
    tapButton(d, Level43_photo5);
    EXPECT_FALSE(Level43_checkwin2);
    EXPECT_TRUE(d.audio().empty());
    tapButton(d, Level43_photo6);
    EXPECT_TRUE(Level43_checkwin1);
    EXPECT_EQ(played(d, sound::Right), 1);
    ASSERT_NE(d.findByImage("Level43_5_3.png"), nullptr);
    EXPECT_EQ(d.findByImage("Level43_5_3.png")->position(), level::design(350, 100));
    tapButton(d, Level43_photo6);
    EXPECT_EQ(sprites(d, "Level43_5_3.png"), 1);

    // The chosen look calls its colour's callback: the choice stays; colour 2 swaps the looks back.
    d.tapNode(Level43_photo1_1);
    EXPECT_EQ(Level43_photo1_1->position(), level::design(720, 300));
    tapButton(d, Level43_photo2);
    EXPECT_TRUE(Level43_CheckColor2);
    EXPECT_FALSE(Level43_CheckColor1);
    EXPECT_EQ(Level43_photo1->position(), level::design(720, 300));
    EXPECT_EQ(Level43_photo1_1->position(), level::kPark);
    EXPECT_EQ(Level43_photo2_1->position(), level::design(720, 220));
    tapButton(d, Level43_photo5);
    EXPECT_TRUE(Level43_checkwin2);
    EXPECT_FALSE(celebrating());
}

TEST(Level44, ACopyRollsToTheBasketAndTheCelebrationWaitsForIt) {
    GameDriver d;
    enterLevel(d, 44);
    tapButton(d, Level44_photo1);
    EXPECT_TRUE(Level44_Check);
    EXPECT_EQ(played(d, sound::Right), 1);
    engine::Node* ball = d.findByImage("Level44_3.png");
    ASSERT_NE(ball, nullptr);
    d.clearAudio();
    tapButton(d, Level44_photo2);
    d.advance(0.3);
    EXPECT_EQ(Level44_photo2->position(), level::design(220, 90)) << "no shake once solved";
    EXPECT_EQ(played(d, sound::Wrong), 0);
    d.advance(1.6);
    EXPECT_FALSE(celebrating());
    d.advance(0.2);
    EXPECT_TRUE(celebrating());
    EXPECT_EQ(ball->position(), level::design(520, 80));
    EXPECT_EQ(Level44_photo1->position(), level::design(220, 260));
}

TEST(Level45, ThePolarBearEndsInTheMiddleAtSevenTenthsOfTheWidthScaleAfterSixSeconds) {
    GameDriver d(engine::Size{1280, 720});
    enterLevel(d, 45);
    tapButton(d, Level45_photo1);
    d.advance(2.05);
    EXPECT_EQ(Level45_photo2->opacity(), 0);
    d.clearAudio();
    tapButton(d, Level45_photo2);  // where it was: still there, invisible, and dead
    EXPECT_EQ(played(d, sound::Wrong), 0);
    d.advance(3.8);
    EXPECT_FALSE(celebrating());
    d.advance(0.2);
    EXPECT_TRUE(celebrating());
    EXPECT_EQ(Level45_photo1->position(), level::design(400, 240));
    EXPECT_FLOAT_EQ(Level45_photo1->scaleX(), 1.6f * 0.7f);
    EXPECT_FLOAT_EQ(Level45_photo1->scaleY(), 1.6f * 0.7f);
}

TEST(Level47, TwoCircleSizesAndTwoWrongPhotosOfWhichOnlyTheUpperFallsSilent) {
    GameDriver d;
    enterLevel(d, 47);
    tapButton(d, Level47_photo1);
    tapButton(d, Level47_photo1);
    tapButton(d, Level47_photo2);
    EXPECT_EQ(played(d, sound::Circle), 2);
    ASSERT_NE(circle_Sprite_batch, nullptr);
    EXPECT_FLOAT_EQ(circle_Sprite_batch->scaleX(), 0.25f);

    for (engine::ImageButton* fish : {Level47_photo4, Level47_photo5}) tapButton(d, fish);
    d.clearAudio();
    tapButton(d, Level47_photo3);
    EXPECT_EQ(played(d, sound::Wrong), 0) << "the upper row is found";

    for (engine::ImageButton* fish : {Level47_photo6, Level47_photo8, Level47_photo9, Level47_photo10})
        tapButton(d, fish);
    EXPECT_FALSE(celebrating());
    tapButton(d, Level47_photo11);
    EXPECT_FLOAT_EQ(circle_Sprite_batch->scaleX(), 0.15f);
    EXPECT_TRUE(celebrating());
    d.clearAudio();
    tapButton(d, Level47_photo7);
    EXPECT_EQ(played(d, sound::Wrong), 1) << "the lower row's shell shakes on";
}

TEST(Level48, TheFirstShakeMovesTheBearRightAndTheCelebrationStartsWithTheGlide) {
    GameDriver d;
    enterLevel(d, 48);
    tapButton(d, Level48_photo1);
    d.advance(0.8);
    EXPECT_EQ(Level48_photo1->position(), level::design(220, 220));
    tapButton(d, Level48_photo1);
    d.advance(0.8);
    EXPECT_EQ(Level48_photo1->position(), level::design(220, 220));

    tapButton(d, Level48_photo3);
    d.frame();
    EXPECT_TRUE(celebrating());
    d.advance(1.5);
    EXPECT_GT(Level48_photo1->opacity(), 0);
    EXPECT_LT(Level48_photo1->opacity(), 255);
    d.advance(1.55);
    EXPECT_EQ(Level48_photo3->position(), level::design(400, 150));
    EXPECT_FLOAT_EQ(Level48_photo3->scaleX(), 0.6f);
    EXPECT_EQ(Level48_photo2->opacity(), 0);
}

TEST(Level49, MatchingADonePairAgainGrowsASecondLineOverTheFirst) {
    GameDriver d;
    enterLevel(d, 49);
    tapButton(d, Level49_photo1);
    tapButton(d, Level49_photo5);
    d.advance(0.8);
    EXPECT_TRUE(Level49_checkwin1);
    EXPECT_EQ(sprites(d, "Level49_Line.png"), 1);
    // Photo 5 is now the selected one; a tap on photo 1 matches the done pair again.
    tapButton(d, Level49_photo1);
    EXPECT_EQ(sprites(d, "Level49_Line.png"), 2);
    for (engine::Node* n : d.nodes()) {
        if (auto* s = dynamic_cast<engine::Sprite*>(n); s && s->imageName() == "Level49_Line.png") {
            EXPECT_EQ(s->position(), level::design(490, 260));
        }
    }
}
