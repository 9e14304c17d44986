// The sixty level-button callbacks: build the level, then the entry click.
#include "core/HelloWorld.h"
#include "core/level_table.h"

namespace {
// Shared body of the sixty callbacks. It makes no lock check of its own: makeButtonMenu hands a
// callback just to the buttons that isOpen accepts, so a locked level's button has no route to
// here. Another caller would have to apply isOpen's rule itself. The number n counts through the
// whole game, 1 to 60, and is not the position on a page.
void startLevel(HelloWorld* layer, int n) {
    buildLevel(layer, n);
    // Called after buildLevel has returned, so this call has the last word on any sound state that
    // both of them touch.
    layer->StopBG_PlayEffect();
}
}  // namespace

// The callback type passes a node but no level number, so each level has its own callback with the
// number fixed in it; the node stays unnamed because it is not read. The pointers sit in
// levelButtonCallback at [page - 1][k - 1], and the literal must equal 20 * (page - 1) + k, the
// number makeButtonMenu uses for the picture and the lock. On page 1 the offset is 0, so k and the
// level agree.
void HelloWorld::LS_PAGE_1_Level_1_Callback(engine::Node*) { startLevel(this, 1); }
void HelloWorld::LS_PAGE_1_Level_2_Callback(engine::Node*) { startLevel(this, 2); }
void HelloWorld::LS_PAGE_1_Level_3_Callback(engine::Node*) { startLevel(this, 3); }
void HelloWorld::LS_PAGE_1_Level_4_Callback(engine::Node*) { startLevel(this, 4); }
void HelloWorld::LS_PAGE_1_Level_5_Callback(engine::Node*) { startLevel(this, 5); }
void HelloWorld::LS_PAGE_1_Level_6_Callback(engine::Node*) { startLevel(this, 6); }
void HelloWorld::LS_PAGE_1_Level_7_Callback(engine::Node*) { startLevel(this, 7); }
void HelloWorld::LS_PAGE_1_Level_8_Callback(engine::Node*) { startLevel(this, 8); }
void HelloWorld::LS_PAGE_1_Level_9_Callback(engine::Node*) { startLevel(this, 9); }
void HelloWorld::LS_PAGE_1_Level_10_Callback(engine::Node*) { startLevel(this, 10); }
void HelloWorld::LS_PAGE_1_Level_11_Callback(engine::Node*) { startLevel(this, 11); }
void HelloWorld::LS_PAGE_1_Level_12_Callback(engine::Node*) { startLevel(this, 12); }
void HelloWorld::LS_PAGE_1_Level_13_Callback(engine::Node*) { startLevel(this, 13); }
void HelloWorld::LS_PAGE_1_Level_14_Callback(engine::Node*) { startLevel(this, 14); }
void HelloWorld::LS_PAGE_1_Level_15_Callback(engine::Node*) { startLevel(this, 15); }
void HelloWorld::LS_PAGE_1_Level_16_Callback(engine::Node*) { startLevel(this, 16); }
void HelloWorld::LS_PAGE_1_Level_17_Callback(engine::Node*) { startLevel(this, 17); }
void HelloWorld::LS_PAGE_1_Level_18_Callback(engine::Node*) { startLevel(this, 18); }
void HelloWorld::LS_PAGE_1_Level_19_Callback(engine::Node*) { startLevel(this, 19); }
void HelloWorld::LS_PAGE_1_Level_20_Callback(engine::Node*) { startLevel(this, 20); }
// Page 2 adds an offset of 20: button 1 gives 20 * (2 - 1) + 1 = 21, which is also the progress at
// which initMenu opens the second tab.
void HelloWorld::LS_PAGE_2_Level_1_Callback(engine::Node*) { startLevel(this, 21); }
void HelloWorld::LS_PAGE_2_Level_2_Callback(engine::Node*) { startLevel(this, 22); }
void HelloWorld::LS_PAGE_2_Level_3_Callback(engine::Node*) { startLevel(this, 23); }
void HelloWorld::LS_PAGE_2_Level_4_Callback(engine::Node*) { startLevel(this, 24); }
void HelloWorld::LS_PAGE_2_Level_5_Callback(engine::Node*) { startLevel(this, 25); }
void HelloWorld::LS_PAGE_2_Level_6_Callback(engine::Node*) { startLevel(this, 26); }
void HelloWorld::LS_PAGE_2_Level_7_Callback(engine::Node*) { startLevel(this, 27); }
void HelloWorld::LS_PAGE_2_Level_8_Callback(engine::Node*) { startLevel(this, 28); }
void HelloWorld::LS_PAGE_2_Level_9_Callback(engine::Node*) { startLevel(this, 29); }
void HelloWorld::LS_PAGE_2_Level_10_Callback(engine::Node*) { startLevel(this, 30); }
void HelloWorld::LS_PAGE_2_Level_11_Callback(engine::Node*) { startLevel(this, 31); }
void HelloWorld::LS_PAGE_2_Level_12_Callback(engine::Node*) { startLevel(this, 32); }
void HelloWorld::LS_PAGE_2_Level_13_Callback(engine::Node*) { startLevel(this, 33); }
void HelloWorld::LS_PAGE_2_Level_14_Callback(engine::Node*) { startLevel(this, 34); }
// Button 15 of this page is level 20 + 15 = 35. The compiler cannot check the literal: with a
// wrong one the button would still show LS_L35.png but build another level.
void HelloWorld::LS_PAGE_2_Level_15_Callback(engine::Node*) { startLevel(this, 35); }
void HelloWorld::LS_PAGE_2_Level_16_Callback(engine::Node*) { startLevel(this, 36); }
void HelloWorld::LS_PAGE_2_Level_17_Callback(engine::Node*) { startLevel(this, 37); }
void HelloWorld::LS_PAGE_2_Level_18_Callback(engine::Node*) { startLevel(this, 38); }
void HelloWorld::LS_PAGE_2_Level_19_Callback(engine::Node*) { startLevel(this, 39); }
void HelloWorld::LS_PAGE_2_Level_20_Callback(engine::Node*) { startLevel(this, 40); }
// Page 3 adds an offset of 40, so button 1 is level 41, the progress at which the third tab opens.
void HelloWorld::LS_PAGE_3_Level_1_Callback(engine::Node*) { startLevel(this, 41); }
void HelloWorld::LS_PAGE_3_Level_2_Callback(engine::Node*) { startLevel(this, 42); }
void HelloWorld::LS_PAGE_3_Level_3_Callback(engine::Node*) { startLevel(this, 43); }
void HelloWorld::LS_PAGE_3_Level_4_Callback(engine::Node*) { startLevel(this, 44); }
void HelloWorld::LS_PAGE_3_Level_5_Callback(engine::Node*) { startLevel(this, 45); }
void HelloWorld::LS_PAGE_3_Level_6_Callback(engine::Node*) { startLevel(this, 46); }
void HelloWorld::LS_PAGE_3_Level_7_Callback(engine::Node*) { startLevel(this, 47); }
void HelloWorld::LS_PAGE_3_Level_8_Callback(engine::Node*) { startLevel(this, 48); }
void HelloWorld::LS_PAGE_3_Level_9_Callback(engine::Node*) { startLevel(this, 49); }
void HelloWorld::LS_PAGE_3_Level_10_Callback(engine::Node*) { startLevel(this, 50); }
void HelloWorld::LS_PAGE_3_Level_11_Callback(engine::Node*) { startLevel(this, 51); }
void HelloWorld::LS_PAGE_3_Level_12_Callback(engine::Node*) { startLevel(this, 52); }
void HelloWorld::LS_PAGE_3_Level_13_Callback(engine::Node*) { startLevel(this, 53); }
void HelloWorld::LS_PAGE_3_Level_14_Callback(engine::Node*) { startLevel(this, 54); }
void HelloWorld::LS_PAGE_3_Level_15_Callback(engine::Node*) { startLevel(this, 55); }
void HelloWorld::LS_PAGE_3_Level_16_Callback(engine::Node*) { startLevel(this, 56); }
void HelloWorld::LS_PAGE_3_Level_17_Callback(engine::Node*) { startLevel(this, 57); }
void HelloWorld::LS_PAGE_3_Level_18_Callback(engine::Node*) { startLevel(this, 58); }
void HelloWorld::LS_PAGE_3_Level_19_Callback(engine::Node*) { startLevel(this, 59); }
// 40 + 20 = 60 is the highest number the level select builds a button for.
void HelloWorld::LS_PAGE_3_Level_20_Callback(engine::Node*) { startLevel(this, 60); }
