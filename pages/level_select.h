/*
 * Shares the level select's nodes, lookup tables and grid geometry between the code that builds
 * the page and the code that defines the buttons. initMenu creates tabs and menus and stores them
 * in these globals, and showPage later moves the menus through them. makeButtonMenu walks a page
 * by k, reading levelButtonCallback and writing the new button through levelButtonSlot, both
 * indexed from 0. The pointers are null before the first build and are replaced on each later one.
 */
#pragma once
// Nodes of the level select (owned by the scene graph; valid until the layer is next cleared).

#include "engine/menu.h"

// The tab of page 1 is built open at all times; the next two depend on playedLevel, 21 for page 2
// and 41 for page 3.
extern engine::ImageButton* LS_PAGE_1;
extern engine::ImageButton* LS_PAGE_2;
extern engine::ImageButton* LS_PAGE_3;
/// Index-picture menus and level-button menus of the three pages.
extern engine::Menu* LS_PAGE_INDEX_1_1;
extern engine::Menu* LS_PAGE_INDEX_2_1;
extern engine::Menu* LS_PAGE_INDEX_3_1;
// Within a page, this menu and the matching index menu must be moved together, as showPage does,
// or picture and buttons come apart.
extern engine::Menu* LS_PAGE_INDEX_1;
extern engine::Menu* LS_PAGE_INDEX_2;
extern engine::Menu* LS_PAGE_INDEX_3;
/// The level buttons LS_PAGE_p_Level_k (level 20·(p − 1) + k).
extern engine::ImageButton* LS_PAGE_1_Level_1;
extern engine::ImageButton* LS_PAGE_1_Level_2;
extern engine::ImageButton* LS_PAGE_1_Level_3;
extern engine::ImageButton* LS_PAGE_1_Level_4;
extern engine::ImageButton* LS_PAGE_1_Level_5;
extern engine::ImageButton* LS_PAGE_1_Level_6;
extern engine::ImageButton* LS_PAGE_1_Level_7;
extern engine::ImageButton* LS_PAGE_1_Level_8;
extern engine::ImageButton* LS_PAGE_1_Level_9;
extern engine::ImageButton* LS_PAGE_1_Level_10;
extern engine::ImageButton* LS_PAGE_1_Level_11;
extern engine::ImageButton* LS_PAGE_1_Level_12;
extern engine::ImageButton* LS_PAGE_1_Level_13;
extern engine::ImageButton* LS_PAGE_1_Level_14;
extern engine::ImageButton* LS_PAGE_1_Level_15;
extern engine::ImageButton* LS_PAGE_1_Level_16;
extern engine::ImageButton* LS_PAGE_1_Level_17;
extern engine::ImageButton* LS_PAGE_1_Level_18;
extern engine::ImageButton* LS_PAGE_1_Level_19;
extern engine::ImageButton* LS_PAGE_1_Level_20;
extern engine::ImageButton* LS_PAGE_2_Level_1;
extern engine::ImageButton* LS_PAGE_2_Level_2;
extern engine::ImageButton* LS_PAGE_2_Level_3;
extern engine::ImageButton* LS_PAGE_2_Level_4;
extern engine::ImageButton* LS_PAGE_2_Level_5;
extern engine::ImageButton* LS_PAGE_2_Level_6;
extern engine::ImageButton* LS_PAGE_2_Level_7;
extern engine::ImageButton* LS_PAGE_2_Level_8;
extern engine::ImageButton* LS_PAGE_2_Level_9;
extern engine::ImageButton* LS_PAGE_2_Level_10;
extern engine::ImageButton* LS_PAGE_2_Level_11;
extern engine::ImageButton* LS_PAGE_2_Level_12;
extern engine::ImageButton* LS_PAGE_2_Level_13;
extern engine::ImageButton* LS_PAGE_2_Level_14;
extern engine::ImageButton* LS_PAGE_2_Level_15;
extern engine::ImageButton* LS_PAGE_2_Level_16;
extern engine::ImageButton* LS_PAGE_2_Level_17;
extern engine::ImageButton* LS_PAGE_2_Level_18;
extern engine::ImageButton* LS_PAGE_2_Level_19;
extern engine::ImageButton* LS_PAGE_2_Level_20;
extern engine::ImageButton* LS_PAGE_3_Level_1;
extern engine::ImageButton* LS_PAGE_3_Level_2;
extern engine::ImageButton* LS_PAGE_3_Level_3;
extern engine::ImageButton* LS_PAGE_3_Level_4;
extern engine::ImageButton* LS_PAGE_3_Level_5;
extern engine::ImageButton* LS_PAGE_3_Level_6;
extern engine::ImageButton* LS_PAGE_3_Level_7;
extern engine::ImageButton* LS_PAGE_3_Level_8;
extern engine::ImageButton* LS_PAGE_3_Level_9;
extern engine::ImageButton* LS_PAGE_3_Level_10;
extern engine::ImageButton* LS_PAGE_3_Level_11;
extern engine::ImageButton* LS_PAGE_3_Level_12;
extern engine::ImageButton* LS_PAGE_3_Level_13;
extern engine::ImageButton* LS_PAGE_3_Level_14;
extern engine::ImageButton* LS_PAGE_3_Level_15;
extern engine::ImageButton* LS_PAGE_3_Level_16;
extern engine::ImageButton* LS_PAGE_3_Level_17;
extern engine::ImageButton* LS_PAGE_3_Level_18;
extern engine::ImageButton* LS_PAGE_3_Level_19;
extern engine::ImageButton* LS_PAGE_3_Level_20;

// A forward declaration is enough to name a pointer to member, so users of this header need not
// pull in the whole layer class.
class HelloWorld;
namespace engine { class Node; }
/// Where each level button is kept, [p - 1][k - 1], and its callback.
extern engine::ImageButton** const levelButtonSlot[3][20];
// Entry [1][4] belongs to page 2, button 5, which is level 25.
extern void (HelloWorld::*const levelButtonCallback[3][20])(engine::Node*);

/// Design point of button k (1–20) of a page: four rows of five.
struct GridPoint {
    float x, y;
};
// Expects k from 1 to 20 and does not check it; 21 would give a fifth row at y = -20, below the
// design area.
GridPoint levelButtonPoint(int k);
