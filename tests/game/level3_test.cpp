// Levels 3, 5 and 6: the glide of the right photo and when the celebration follows.
#include <gtest/gtest.h>

#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"
#include "solver/level_entry.h"

TEST(Level3, CopyIsParkedAndThePhotoComesToRestBelowItAfterTwoTurns) {
    GameDriver d;
    enterLevel(d, 3);
    d.tapNode(Level3_photo2);
    EXPECT_EQ(Level3_photo4->position(), engine::Vec2(3000, 3000));
    // The two waits bracket the end of the glide: no celebration after 1.4 seconds, but one by
    // 1.6.
    d.advance(1.4);
    EXPECT_FALSE(celebrating());
    d.advance(0.2);
    EXPECT_TRUE(celebrating());
    EXPECT_EQ(Level3_photo2->position(), level::design(420, 150));
}

TEST(Level5, OthersFadeAndTheRightPhotoGrowsForFourSeconds) {
    GameDriver d;
    enterLevel(d, 5);
    d.tapNode(Level5_photo4);
    d.advance(1.1);
    EXPECT_EQ(Level5_Menu1->opacity(), 0);
    // The waits add up to 3.9 seconds here and 4.1 after the next one, so the growth has to end
    // between them.
    d.advance(2.8);
    EXPECT_FALSE(celebrating());
    d.advance(0.2);
    EXPECT_TRUE(celebrating());
    EXPECT_EQ(Level5_photo4->position(), level::design(400, 200));
    EXPECT_FLOAT_EQ(Level5_photo4->scaleX(), static_cast<float>(w1 * 1.2));
}

TEST(Level6, CentrePictureFadesAndTheRightPhotoGrowsToTheDesignScale) {
    GameDriver d;
    enterLevel(d, 6);
    d.tapNode(Level6_photo4);
    d.advance(1.1);
    EXPECT_EQ(Level6_photo5->opacity(), 0);
    d.advance(3.0);
    EXPECT_TRUE(celebrating());
    // The vertical scale is compared with w1, not h1, because the photo keeps the horizontal
    // design scale on both axes.
    EXPECT_FLOAT_EQ(Level6_photo4->scaleY(), w1);
}
