/*
 * Declares the state that the methods of levels 21 to 40 share, so that each source file including
 * it refers to the same objects. The variables are defined in page2_globals.cpp; the declarations
 * here reserve no storage. Three levels also declare a pair of constant tables, a palette and its
 * areas, for the colour-filling mechanic. The pointers only refer to nodes, so assigning one
 * neither creates nor frees anything.
 */
#pragma once
// Globals of levels 21 to 40: non-owning node references and flags.

#include "core/globals.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "mechanics/colour_fill.h"

// A new global needs a line here and a definition with the same type. Without the definition the
// program fails to link as soon as the name is used; without "extern" every including file would
// define its own copy and the link would fail too.
extern engine::Sprite* Level21_pSprite;
extern engine::Sprite* Level22_pSprite;
extern engine::Sprite* Level23_pSprite;
extern engine::Sprite* Level24_pSprite;
extern engine::Sprite* Level25_pSprite;
extern engine::Sprite* Level26_pSprite;
extern engine::Sprite* Level27_pSprite;
extern engine::Sprite* Level28_pSprite;
extern engine::Sprite* Level29_pSprite;
extern engine::Sprite* Level30_pSprite;
extern engine::Sprite* Level31_pSprite;
extern engine::Sprite* Level32_pSprite;
extern engine::Sprite* Level33_pSprite;
extern engine::Sprite* Level34_pSprite;
extern engine::Sprite* Level35_pSprite;
extern engine::Sprite* Level36_pSprite;
extern engine::Sprite* Level37_pSprite;
extern engine::Sprite* Level38_pSprite;
extern engine::Sprite* Level39_pSprite;
extern engine::Sprite* Level40_pSprite;

// Level 21.
extern engine::ImageButton *Level21_photo1, *Level21_photo2, *Level21_photo3;
extern Flag Level21_checkwin;

// Level 22.
extern engine::Sprite* Level22_photo5;
// The asterisk belongs to the name and not to the type, so it is repeated for each one. Left out
// once, that name would declare a button object instead of a pointer.
extern engine::ImageButton *Level22_photo1, *Level22_photo2, *Level22_photo3, *Level22_photo4;
extern Flag Level22_checkwin1, Level22_checkwin2, Level22_checkwin3, Level22_checkwin4;

// Level 23.
extern engine::ImageButton *Level23_photo1, *Level23_photo2;
extern Flag Level23_Checkwin;

// Level 24.
#include "mechanics/colour_fill.h"
extern engine::Menu* Level24_Menu_1;
extern engine::ImageButton *Level24_photo1, *Level24_photo2, *Level24_photo3, *Level24_photo4, *Level24_photo5,
    *Level24_photo6, *Level24_photo1_1, *Level24_photo2_1, *Level24_blink1, *Level24_blink2;
extern Flag Level24_color1, Level24_color2, Level24_checkwin1, Level24_checkwin2;
/// The two paints, and the areas of photos 5 and 6.
extern const std::vector<colour::Swatch> Level24_palette;
// A const object at namespace scope is private to its source file by default; "extern" is what
// lets several files share this table. The const covers the entries but not the flags they point
// to, which is why level 43 can clear its flags through tables of the same types.
extern const std::vector<colour::Area> Level24_areas;

// Level 25.
extern engine::Menu* Level25_Menu;
extern engine::ImageButton *Level25_photo1, *Level25_photo2, *Level25_photo3, *Level25_blink1, *Level25_blink2,
    *Level25_blink3;
extern Flag Level25_checkwin;

// Level 26.
extern engine::Sprite *Level26_photo1, *Level26_photo2, *Level26_photo3, *Level26_photo4, *Level26_photo5;
extern Flag Level26_photo3_moving, Level26_photo4_moving, Level26_photo5_moving;
extern Flag Level26_photo1_win, Level26_win;

// Level 27.
extern engine::ImageButton *Level27_photo1, *Level27_photo2, *Level27_photo3;
extern Flag Level27_checkwin;

// Level 28.
extern engine::Sprite *Level28_photo1, *Level28_photo2, *Level28_photo3, *Level28_photo4, *Level28_photo5,
    *Level28_photo6, *Level28_photo7;
extern Flag Level28_photo3_moving, Level28_photo4_moving, Level28_photo5_moving, Level28_photo6_moving,
    Level28_photo7_moving;
// The numbers follow the photos and are not a running count: photos 3 to 7 have a moving flag, but
// only 4 and 7 have a win flag of their own.
extern Flag Level28_photo4_win, Level28_photo7_win, Level28_win;

// Level 29.
extern engine::ImageButton *Level29_photo1, *Level29_photo2, *Level29_photo3, *Level29_photo4;
extern engine::ImageButton *Level29_photo1_1, *Level29_photo2_1, *Level29_photo3_1, *Level29_photo4_1;
extern Flag Level29_Check1, Level29_Check2, Level29_Check3, Level29_Check4;
extern Flag Level29_checkwin1, Level29_checkwin2;

// Level 30.
extern engine::Menu *Level30_Menu_1, *Level30_Menu_2;
extern engine::ImageButton *Level30_photo1, *Level30_photo2, *Level30_photo3, *Level30_photo4, *Level30_photo5,
    *Level30_photo6;
extern Flag Level30_checkwin;

// Level 31.
extern engine::ImageButton *Level31_photo1, *Level31_photo2, *Level31_photo3, *Level31_photo4, *Level31_photo3_1,
    *Level31_photo4_1, *Level31_blink1, *Level31_blink2;
extern Flag Level31_Check1, Level31_Check2, Level31_checkwin1, Level31_checkwin2;
/// The two colour buttons, and the areas of photos 1 and 2.
extern const std::vector<colour::Swatch> Level31_palette;
// An area's first field is the index of its colour in the palette, counted from 0 as in level 43,
// so reordering a palette means renumbering its areas. The vectors are filled at start-up in no
// fixed order between source files, so static initialisers elsewhere must not read their contents.
extern const std::vector<colour::Area> Level31_areas;

// Level 32.
extern engine::ImageButton *Level32_photo1, *Level32_photo2, *Level32_photo3, *Level32_photo4;
extern Flag Level32_checkwin1, Level32_checkwin2;

// Level 33.
extern engine::ImageButton *Level33_photo1, *Level33_photo2, *Level33_photo3, *Level33_photo3_1, *Level33_blink1;
extern Flag Level33_Check, Level33_checkwin;
/// The one colour button, and the go lamp's area.
extern const std::vector<colour::Swatch> Level33_palette;
extern const std::vector<colour::Area> Level33_areas;

// Level 34.
extern engine::ImageButton *Level34_photo1, *Level34_photo2;
extern Flag Level34_checkwin;

// Level 35.
extern engine::Menu* Level35_Menu_2;
extern engine::ImageButton *Level35_photo1, *Level35_photo2, *Level35_photo3, *Level35_photo4, *Level35_photo5,
    *Level35_photo6, *Level35_photo7;
extern Flag Level35_checkwin1, Level35_checkwin2;

// Level 36.
extern engine::ImageButton *Level36_photo1, *Level36_photo2, *Level36_photo3, *Level36_photo4, *Level36_photo5,
    *Level36_photo6;
extern Flag Level36_checkwin1, Level36_checkwin2, Level36_checkwin3, Level36_checkwin4;

// Level 37.
extern engine::ImageButton *Level37_photo1, *Level37_photo2, *Level37_photo3, *Level37_photo4, *Level37_photo5,
    *Level37_photo6;
extern engine::ImageButton *Level37_photo1_1, *Level37_photo2_1, *Level37_photo3_1, *Level37_photo4_1,
    *Level37_photo5_1, *Level37_photo6_1;
extern Flag Level37_CheckWin1, Level37_CheckWin2, Level37_CheckWin3, Level37_CheckWin4, Level37_CheckWin5,
    Level37_CheckWin6;
extern Flag Level37_check1, Level37_check2, Level37_check3;

// Level 38.
extern engine::ImageButton *Level38_photo1, *Level38_photo2, *Level38_photo3, *Level38_photo4, *Level38_photo5,
    *Level38_photo6;
extern Flag Level38_checkwin1, Level38_checkwin2;

// Level 39.
extern engine::ImageButton *Level39_photo1, *Level39_photo2;
extern Flag Level39_checkwin;

// Level 40.
extern engine::ImageButton *Level40_photo1, *Level40_photo2, *Level40_photo3;
extern Flag Level40_checkwin;
