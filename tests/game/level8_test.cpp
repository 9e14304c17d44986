// Levels 8 and 9: a row's wrong photos die once its right photo is found; level 9's circles and
// its win without a stop of the effects.
#include <gtest/gtest.h>

#include "framework/sound.h"
#include "levels/page1/page1_globals.h"
#include "solver/level_entry.h"

TEST(Level8, EachRowStopsReactingOnceItsRightPhotoIsFound) {
    GameDriver d;
    enterLevel(d, 8);
    d.tapNode(Level8_photo2);
    d.tapNode(Level8_photo1);
    EXPECT_EQ(played(d, sound::Wrong), 0);
    d.tapNode(Level8_photo5);  // the lower row is still open
    EXPECT_EQ(played(d, sound::Wrong), 1);
    d.tapNode(Level8_photo4);
    EXPECT_TRUE(celebrating());
}

TEST(Level9, APairMarksBothOfItsPlaces) {
    GameDriver d;
    enterLevel(d, 9);
    d.tapNode(Level9_photo2);
    EXPECT_TRUE(Level9_Check1);
    EXPECT_EQ(played(d, sound::Circle), 2);
    d.tapNode(Level9_photo1);
    EXPECT_EQ(played(d, sound::Circle), 2);
    d.tapNode(Level9_photo4);
    EXPECT_TRUE(celebrating());
}
