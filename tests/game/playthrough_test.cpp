// From a fresh install through the title page and the level select into level 1, then on
// through level 10 by the pass flow alone, as the solver plays it.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "driver.h"
#include "pages/level_select.h"
#include "solver/driver_player.h"

TEST(Playthrough, FreshInstallPlaysLevelsOneToTenAndUnlocksEleven) {
    GameDriver d;
    d.bootToLevelSelect();
    ASSERT_EQ(Page_status, 2);
    d.tapNode(LS_PAGE_1_Level_1);
    DriverPlayer player(d);
    for (int n = 1; n <= 10; ++n) {
        ASSERT_EQ(currentLevel, n);
        ASSERT_EQ(Page_status, 3);
        ASSERT_TRUE(solver::solveAndPass(player)) << "level " << n << " did not pass";
        EXPECT_EQ(d.storedInt("Level"), n + 1) << "after level " << n;
    }
    EXPECT_EQ(currentLevel, 11);
    EXPECT_EQ(d.storedInt("Level"), 11);
}
