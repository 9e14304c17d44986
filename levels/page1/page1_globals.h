/*
 * Lets separate source files work on the same variables of levels 1 to 20 by declaring them
 * without creating them. The pointers and flags get their storage in page1_globals.cpp; the const
 * palette and area tables of levels 4 and 10 are declared here too, but are not defined in that
 * file. Because the pointers do not own their nodes, a value other than null is no proof that the
 * node still exists. The names are global, so a type changed here has to be changed in the
 * definition as well.
 */
#pragma once
// Globals of levels 1 to 20: non-owning node references and flags.

#include "core/globals.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "mechanics/colour_fill.h"

// Keep these lines free of initialisers. With one, an extern line becomes a definition, and two
// source files including this header would clash at link time.
extern engine::Sprite* Level1_pSprite;
extern engine::Sprite* Level2_pSprite;
extern engine::Sprite* Level3_pSprite;
extern engine::Sprite* Level4_pSprite;
extern engine::Sprite* Level5_pSprite;
extern engine::Sprite* Level6_pSprite;
extern engine::Sprite* Level7_pSprite;
extern engine::Sprite* Level8_pSprite;
extern engine::Sprite* Level9_pSprite;
extern engine::Sprite* Level10_pSprite;
extern engine::Sprite* Level11_pSprite;
extern engine::Sprite* Level12_pSprite;
extern engine::Sprite* Level13_pSprite;
extern engine::Sprite* Level14_pSprite;
extern engine::Sprite* Level15_pSprite;
extern engine::Sprite* Level16_pSprite;
extern engine::Sprite* Level17_pSprite;
extern engine::Sprite* Level18_pSprite;
extern engine::Sprite* Level19_pSprite;
extern engine::Sprite* Level20_pSprite;

// Level 1.
extern engine::ImageButton *Level1_photo1, *Level1_photo2, *Level1_photo3;
// The star belongs to the single name, not to the type, so it must be repeated after each comma. A
// name without it would be declared as an object and conflict with its pointer definition.
extern engine::Sprite *Level1_photo4, *Level1_photo5, *Level1_photo6;
extern Flag Level1_checkwin1, Level1_checkwin2, Level1_checkwin3;

// Level 2.
extern engine::ImageButton *Level2_photo1, *Level2_photo2, *Level2_photo3, *Level2_photo4, *Level2_photo9,
    *Level2_photo10;
// Flags are plain values, hence no star. A table that needs one takes its address, as
// Level24_palette does with &Level24_color1.
extern Flag Level2_photoCheck1, Level2_photoCheck2, Level2_photoCheck3, Level2_photoCheck4, Level2_photoCheck5;

// Level 3.
extern engine::ImageButton *Level3_photo1, *Level3_photo2, *Level3_photo3;
extern engine::Sprite* Level3_photo4;
extern Flag Level3_checkwin;

// Level 4.
extern engine::Menu *Level4_Menu_1, *Level4_Menu_2, *Level4_Menu_3;
extern engine::ImageButton *Level4_photo1, *Level4_photo2, *Level4_photo3, *Level4_photo1_1, *Level4_photo2_1,
    *Level4_photo3_1;
extern engine::ImageButton *Level4_photo4, *Level4_photo5, *Level4_photo6, *Level4_photo7, *Level4_photo8,
    *Level4_photo9, *Level4_photo10, *Level4_photo11, *Level4_photo12, *Level4_photo13;
extern engine::ImageButton *Level4_blink1, *Level4_blink2, *Level4_blink3;
// One flag per paint. Keep the numbers in step with the palette rows, because a paint is chosen by
// its row, counted from 0: row 0 goes with color1.
extern Flag Level4_color1, Level4_color2, Level4_color3;
extern Flag Level4_checkwin1, Level4_checkwin2, Level4_checkwin3, Level4_checkwin4, Level4_checkwin5,
    Level4_checkwin6, Level4_checkwin7, Level4_checkwin8, Level4_checkwin9, Level4_checkwin10;
/// The colour buttons and the areas of photos 4 … 13, in order.
extern const std::vector<colour::Swatch> Level4_palette;
// A const global is private to its file by default; this extern line gives the table external
// linkage, so the defining file has to include this header. The vector is filled during start-up
// in an order not fixed between files, so read it from functions and not from another file's
// initialisers.
extern const std::vector<colour::Area> Level4_areas;

// Level 5.
extern engine::Menu *Level5_Menu1, *Level5_Menu1_2, *Level5_Menu2;
extern engine::ImageButton *Level5_photo1, *Level5_photo2, *Level5_photo3, *Level5_photo4, *Level5_photo5,
    *Level5_photo6;
extern Flag Level5_checkwin;

// Level 6.
extern engine::ImageButton *Level6_photo1, *Level6_photo2, *Level6_photo3, *Level6_photo4;
extern engine::Sprite* Level6_photo5;
extern Flag Level6_checkwin;

// Level 7.
extern engine::ImageButton *Level7_photo1, *Level7_photo2, *Level7_photo3, *Level7_photo4, *Level7_photo5,
    *Level7_photo6;
// These match photos 1 to 6 one for one; a photo added to the first list needs a twin here too.
extern engine::ImageButton *Level7_photo1_1, *Level7_photo2_1, *Level7_photo3_1, *Level7_photo4_1,
    *Level7_photo5_1, *Level7_photo6_1;
extern Flag Level7_photoCheck1, Level7_photoCheck2, Level7_photoCheck3, Level7_photoCheck4, Level7_photoCheck5,
    Level7_photoCheck6;
extern Flag Level7_checkwin1, Level7_checkwin2, Level7_checkwin3;

// Level 8.
extern engine::ImageButton *Level8_photo1, *Level8_photo2, *Level8_photo3, *Level8_photo4, *Level8_photo5,
    *Level8_photo6;
extern Flag Level8_checkwin1, Level8_checkwin2;

// Level 9.
extern engine::ImageButton *Level9_photo1, *Level9_photo2, *Level9_photo3, *Level9_photo4;
extern Flag Level9_Check1, Level9_Check2;

// Level 10.
extern engine::Menu *Level10_Menu, *Level10_Menu2;
extern engine::ImageButton *Level10_photo1, *Level10_photo2, *Level10_photo1_1, *Level10_photo2_1;
extern engine::ImageButton *Level10_photo3, *Level10_photo4, *Level10_photo5, *Level10_photo6, *Level10_photo7,
    *Level10_photo8, *Level10_photo9, *Level10_photo10, *Level10_photo11, *Level10_photo12, *Level10_photo13,
    *Level10_photo14;
extern engine::ImageButton *Level10_blink1, *Level10_blink2;
// Color has a capital C here but a small one in level 4, and C++ tells the two apart.
extern Flag Level10_Color1, Level10_Color2, Level10_checkwin1, Level10_checkwin2;
/// The colour buttons and the two blanks (photos 8 and 13).
extern const std::vector<colour::Swatch> Level10_palette;
// An area names its paint by position in the palette, as in level 24, where 0 means the first row.
// Reordering the palette would therefore change which paint an area accepts.
extern const std::vector<colour::Area> Level10_areas;

// Level 11.
extern engine::ImageButton *Level11_photo1, *Level11_photo2, *Level11_photo3, *Level11_photo4, *Level11_photo5,
    *Level11_photo6, *Level11_bg_2;
extern Flag Level11_checkwin1, Level11_checkwin2;

// Level 12.
extern engine::Sprite* Level12_photo5;
extern engine::ImageButton *Level12_photo1, *Level12_photo2, *Level12_photo3, *Level12_photo4;
extern Flag Level12_checkwin1, Level12_checkwin2;

// Level 13.
extern engine::Menu *Level13_Menu_1, *Level13_Menu_2;
extern engine::ImageButton *Level13_photo1, *Level13_photo2, *Level13_photo3, *Level13_photo4, *Level13_photo5,
    *Level13_photo6;
// The unnumbered flag and the 2 are a pair, so a search for checkwin1 finds nothing in this level.
extern Flag Level13_checkwin, Level13_checkwin2;

// Level 14.
extern engine::ImageButton *Level14_photo1, *Level14_photo2, *Level14_photo3, *Level14_photo4, *Level14_bg_2;
extern Flag Level14_checkwin1, Level14_checkwin2;

// Level 15.
extern engine::Sprite *Level15_photo1, *Level15_photo2, *Level15_photo3, *Level15_photo4, *Level15_photo5,
    *Level15_photo6, *Level15_photo7;
// The list starts at 3, since photos 1 and 2 have win flags instead.
extern Flag Level15_photo3_moving, Level15_photo4_moving, Level15_photo5_moving, Level15_photo6_moving,
    Level15_photo7_moving;
extern Flag Level15_photo1_win, Level15_photo2_win, Level15_win;

// Level 16.
extern engine::ImageButton *Level16_photo1, *Level16_photo2, *Level16_photo3, *Level16_photo4;
extern Flag Level16_checkwin1, Level16_checkwin2;

// Level 17.
extern engine::ImageButton *Level17_photo1, *Level17_photo2, *Level17_photo3, *Level17_photo4, *Level17_photo1_1,
    *Level17_photo2_1, *Level17_photo3_1, *Level17_photo4_1;
// Four check flags, one per photo number, but two win flags, so the two kinds cannot be matched by
// number.
extern Flag Level17_Check1, Level17_Check2, Level17_Check3, Level17_Check4, Level17_checkwin1, Level17_checkwin2;

// Level 18.
extern engine::Sprite *Level18_photo1, *Level18_photo2, *Level18_photo3, *Level18_photo4;
extern Flag Level18_photo2_moving, Level18_photo3_moving, Level18_photo4_moving;
extern Flag Level18_photo1_win, Level18_win;

// Level 19.
// The photos, highlights and selection flags have no level in their names; no other level uses them.
extern engine::ImageButton *photo1, *photo2, *photo3, *photo4, *photo5, *photo6, *photo1_1, *photo2_1, *photo3_1,
    *photo4_1, *photo5_1, *photo6_1;
// Only the three win flags name the level, so a search for Level19 misses the photos and their
// selection flags.
extern Flag photo1Clicked, photo2Clicked, photo3Clicked, photo4Clicked, photo5Clicked, photo6Clicked, Level19_checkwin1,
    Level19_checkwin2, Level19_checkwin3;

// Level 20.
extern engine::ImageButton *Level20_photo1, *Level20_photo2, *Level20_photo3, *Level20_photo4;
extern Flag Level20_checkwin1, Level20_checkwin2;
