// The sixty level-button globals and the tables the level select walks them by.
#include "core/HelloWorld.h"
#include "pages/level_select.h"

// Definitions behind the extern declarations of the header. All start null and stay so until
// makeButtonMenu first runs; it stores each new button through levelButtonSlot, not by name.
// Locked levels get a button here too, a grey one without callback, so a non-null pointer does not
// mean that the level is open. Clearing the layer does not reset these variables, so they are to
// be used just while the level select's nodes are alive.
engine::ImageButton* LS_PAGE_1_Level_1 = nullptr;
engine::ImageButton* LS_PAGE_1_Level_2 = nullptr;
engine::ImageButton* LS_PAGE_1_Level_3 = nullptr;
engine::ImageButton* LS_PAGE_1_Level_4 = nullptr;
engine::ImageButton* LS_PAGE_1_Level_5 = nullptr;
engine::ImageButton* LS_PAGE_1_Level_6 = nullptr;
engine::ImageButton* LS_PAGE_1_Level_7 = nullptr;
engine::ImageButton* LS_PAGE_1_Level_8 = nullptr;
engine::ImageButton* LS_PAGE_1_Level_9 = nullptr;
engine::ImageButton* LS_PAGE_1_Level_10 = nullptr;
engine::ImageButton* LS_PAGE_1_Level_11 = nullptr;
engine::ImageButton* LS_PAGE_1_Level_12 = nullptr;
engine::ImageButton* LS_PAGE_1_Level_13 = nullptr;
engine::ImageButton* LS_PAGE_1_Level_14 = nullptr;
engine::ImageButton* LS_PAGE_1_Level_15 = nullptr;
engine::ImageButton* LS_PAGE_1_Level_16 = nullptr;
engine::ImageButton* LS_PAGE_1_Level_17 = nullptr;
engine::ImageButton* LS_PAGE_1_Level_18 = nullptr;
engine::ImageButton* LS_PAGE_1_Level_19 = nullptr;
engine::ImageButton* LS_PAGE_1_Level_20 = nullptr;
// Page 2 begins: slot [1][0], level 21. The number in the name restarts at 1 on each page, so it
// equals the level number on page 1 alone.
engine::ImageButton* LS_PAGE_2_Level_1 = nullptr;
engine::ImageButton* LS_PAGE_2_Level_2 = nullptr;
engine::ImageButton* LS_PAGE_2_Level_3 = nullptr;
engine::ImageButton* LS_PAGE_2_Level_4 = nullptr;
engine::ImageButton* LS_PAGE_2_Level_5 = nullptr;
engine::ImageButton* LS_PAGE_2_Level_6 = nullptr;
engine::ImageButton* LS_PAGE_2_Level_7 = nullptr;
engine::ImageButton* LS_PAGE_2_Level_8 = nullptr;
engine::ImageButton* LS_PAGE_2_Level_9 = nullptr;
engine::ImageButton* LS_PAGE_2_Level_10 = nullptr;
engine::ImageButton* LS_PAGE_2_Level_11 = nullptr;
engine::ImageButton* LS_PAGE_2_Level_12 = nullptr;
engine::ImageButton* LS_PAGE_2_Level_13 = nullptr;
engine::ImageButton* LS_PAGE_2_Level_14 = nullptr;
// Slot [1][14], level 20 + 15 = 35; the picture loaded for it is LS_L35.png or, while locked,
// LS_G_L35.png.
engine::ImageButton* LS_PAGE_2_Level_15 = nullptr;
engine::ImageButton* LS_PAGE_2_Level_16 = nullptr;
engine::ImageButton* LS_PAGE_2_Level_17 = nullptr;
engine::ImageButton* LS_PAGE_2_Level_18 = nullptr;
engine::ImageButton* LS_PAGE_2_Level_19 = nullptr;
engine::ImageButton* LS_PAGE_2_Level_20 = nullptr;
// Page 3 begins: slot [2][0], level 41. These buttons are built on each entry as well, even while
// the page's tab is grey, and their menu is simply parked.
engine::ImageButton* LS_PAGE_3_Level_1 = nullptr;
engine::ImageButton* LS_PAGE_3_Level_2 = nullptr;
engine::ImageButton* LS_PAGE_3_Level_3 = nullptr;
engine::ImageButton* LS_PAGE_3_Level_4 = nullptr;
engine::ImageButton* LS_PAGE_3_Level_5 = nullptr;
engine::ImageButton* LS_PAGE_3_Level_6 = nullptr;
engine::ImageButton* LS_PAGE_3_Level_7 = nullptr;
engine::ImageButton* LS_PAGE_3_Level_8 = nullptr;
engine::ImageButton* LS_PAGE_3_Level_9 = nullptr;
engine::ImageButton* LS_PAGE_3_Level_10 = nullptr;
engine::ImageButton* LS_PAGE_3_Level_11 = nullptr;
engine::ImageButton* LS_PAGE_3_Level_12 = nullptr;
engine::ImageButton* LS_PAGE_3_Level_13 = nullptr;
engine::ImageButton* LS_PAGE_3_Level_14 = nullptr;
engine::ImageButton* LS_PAGE_3_Level_15 = nullptr;
engine::ImageButton* LS_PAGE_3_Level_16 = nullptr;
engine::ImageButton* LS_PAGE_3_Level_17 = nullptr;
engine::ImageButton* LS_PAGE_3_Level_18 = nullptr;
engine::ImageButton* LS_PAGE_3_Level_19 = nullptr;
// Slot [2][19], level 60, the last one that the loop over k reaches.
engine::ImageButton* LS_PAGE_3_Level_20 = nullptr;

engine::ImageButton** const levelButtonSlot[3][20] = {
    {&LS_PAGE_1_Level_1, &LS_PAGE_1_Level_2, &LS_PAGE_1_Level_3, &LS_PAGE_1_Level_4, &LS_PAGE_1_Level_5, &LS_PAGE_1_Level_6, &LS_PAGE_1_Level_7, &LS_PAGE_1_Level_8, &LS_PAGE_1_Level_9, &LS_PAGE_1_Level_10, &LS_PAGE_1_Level_11, &LS_PAGE_1_Level_12, &LS_PAGE_1_Level_13, &LS_PAGE_1_Level_14, &LS_PAGE_1_Level_15, &LS_PAGE_1_Level_16, &LS_PAGE_1_Level_17, &LS_PAGE_1_Level_18, &LS_PAGE_1_Level_19, &LS_PAGE_1_Level_20},
    {&LS_PAGE_2_Level_1, &LS_PAGE_2_Level_2, &LS_PAGE_2_Level_3, &LS_PAGE_2_Level_4, &LS_PAGE_2_Level_5, &LS_PAGE_2_Level_6, &LS_PAGE_2_Level_7, &LS_PAGE_2_Level_8, &LS_PAGE_2_Level_9, &LS_PAGE_2_Level_10, &LS_PAGE_2_Level_11, &LS_PAGE_2_Level_12, &LS_PAGE_2_Level_13, &LS_PAGE_2_Level_14, &LS_PAGE_2_Level_15, &LS_PAGE_2_Level_16, &LS_PAGE_2_Level_17, &LS_PAGE_2_Level_18, &LS_PAGE_2_Level_19, &LS_PAGE_2_Level_20},
    {&LS_PAGE_3_Level_1, &LS_PAGE_3_Level_2, &LS_PAGE_3_Level_3, &LS_PAGE_3_Level_4, &LS_PAGE_3_Level_5, &LS_PAGE_3_Level_6, &LS_PAGE_3_Level_7, &LS_PAGE_3_Level_8, &LS_PAGE_3_Level_9, &LS_PAGE_3_Level_10, &LS_PAGE_3_Level_11, &LS_PAGE_3_Level_12, &LS_PAGE_3_Level_13, &LS_PAGE_3_Level_14, &LS_PAGE_3_Level_15, &LS_PAGE_3_Level_16, &LS_PAGE_3_Level_17, &LS_PAGE_3_Level_18, &LS_PAGE_3_Level_19, &LS_PAGE_3_Level_20}};

// Parallel to levelButtonSlot, and the two must keep the same order. makeButtonMenu takes entry
// [page - 1][k - 1] for an open level, so [2][4] is page 3, button 5, whose callback starts level
// 45. An entry out of place would still compile, but the button would show one level and start
// another. Naming the members needs the full class, hence the include of HelloWorld.h, while the
// header manages with a forward declaration. Locked buttons leave their entry unread.
void (HelloWorld::*const levelButtonCallback[3][20])(engine::Node*) = {
    {&HelloWorld::LS_PAGE_1_Level_1_Callback, &HelloWorld::LS_PAGE_1_Level_2_Callback, &HelloWorld::LS_PAGE_1_Level_3_Callback, &HelloWorld::LS_PAGE_1_Level_4_Callback, &HelloWorld::LS_PAGE_1_Level_5_Callback, &HelloWorld::LS_PAGE_1_Level_6_Callback, &HelloWorld::LS_PAGE_1_Level_7_Callback, &HelloWorld::LS_PAGE_1_Level_8_Callback, &HelloWorld::LS_PAGE_1_Level_9_Callback, &HelloWorld::LS_PAGE_1_Level_10_Callback, &HelloWorld::LS_PAGE_1_Level_11_Callback, &HelloWorld::LS_PAGE_1_Level_12_Callback, &HelloWorld::LS_PAGE_1_Level_13_Callback, &HelloWorld::LS_PAGE_1_Level_14_Callback, &HelloWorld::LS_PAGE_1_Level_15_Callback, &HelloWorld::LS_PAGE_1_Level_16_Callback, &HelloWorld::LS_PAGE_1_Level_17_Callback, &HelloWorld::LS_PAGE_1_Level_18_Callback, &HelloWorld::LS_PAGE_1_Level_19_Callback, &HelloWorld::LS_PAGE_1_Level_20_Callback},
    {&HelloWorld::LS_PAGE_2_Level_1_Callback, &HelloWorld::LS_PAGE_2_Level_2_Callback, &HelloWorld::LS_PAGE_2_Level_3_Callback, &HelloWorld::LS_PAGE_2_Level_4_Callback, &HelloWorld::LS_PAGE_2_Level_5_Callback, &HelloWorld::LS_PAGE_2_Level_6_Callback, &HelloWorld::LS_PAGE_2_Level_7_Callback, &HelloWorld::LS_PAGE_2_Level_8_Callback, &HelloWorld::LS_PAGE_2_Level_9_Callback, &HelloWorld::LS_PAGE_2_Level_10_Callback, &HelloWorld::LS_PAGE_2_Level_11_Callback, &HelloWorld::LS_PAGE_2_Level_12_Callback, &HelloWorld::LS_PAGE_2_Level_13_Callback, &HelloWorld::LS_PAGE_2_Level_14_Callback, &HelloWorld::LS_PAGE_2_Level_15_Callback, &HelloWorld::LS_PAGE_2_Level_16_Callback, &HelloWorld::LS_PAGE_2_Level_17_Callback, &HelloWorld::LS_PAGE_2_Level_18_Callback, &HelloWorld::LS_PAGE_2_Level_19_Callback, &HelloWorld::LS_PAGE_2_Level_20_Callback},
    {&HelloWorld::LS_PAGE_3_Level_1_Callback, &HelloWorld::LS_PAGE_3_Level_2_Callback, &HelloWorld::LS_PAGE_3_Level_3_Callback, &HelloWorld::LS_PAGE_3_Level_4_Callback, &HelloWorld::LS_PAGE_3_Level_5_Callback, &HelloWorld::LS_PAGE_3_Level_6_Callback, &HelloWorld::LS_PAGE_3_Level_7_Callback, &HelloWorld::LS_PAGE_3_Level_8_Callback, &HelloWorld::LS_PAGE_3_Level_9_Callback, &HelloWorld::LS_PAGE_3_Level_10_Callback, &HelloWorld::LS_PAGE_3_Level_11_Callback, &HelloWorld::LS_PAGE_3_Level_12_Callback, &HelloWorld::LS_PAGE_3_Level_13_Callback, &HelloWorld::LS_PAGE_3_Level_14_Callback, &HelloWorld::LS_PAGE_3_Level_15_Callback, &HelloWorld::LS_PAGE_3_Level_16_Callback, &HelloWorld::LS_PAGE_3_Level_17_Callback, &HelloWorld::LS_PAGE_3_Level_18_Callback, &HelloWorld::LS_PAGE_3_Level_19_Callback, &HelloWorld::LS_PAGE_3_Level_20_Callback}};
