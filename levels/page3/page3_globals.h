/*
 * Declares the variables through which the separate level sources reach the same nodes and flags.
 * Each extern line only announces a name; the storage and start value of the pointers and flags
 * are in page3_globals.cpp, so a new one needs an entry in both places with the same type. A
 * level's opening method, its callbacks and its file-local helpers work together through these
 * names instead of passing the state along. Any source that includes this header can change them,
 * so the level prefix is what shows where a variable belongs.
 */
#pragma once
// Globals of levels 41 to 60: non-owning node references and flags.

#include "core/globals.h"
#include "engine/menu.h"
#include "engine/sprite.h"

// This block holds the scene sprites of all the levels together, level 41 included, although that
// one is defined further down beside its own level.
extern engine::Sprite* Level41_pSprite;
extern engine::Sprite* Level42B_pSprite;
extern engine::Sprite* Level42C_pSprite;
extern engine::Sprite* Level43_pSprite;
extern engine::Sprite* Level44_pSprite;
extern engine::Sprite* Level45_pSprite;
extern engine::Sprite* Level46B_pSprite;
extern engine::Sprite* Level46C_pSprite;
extern engine::Sprite* Level47_pSprite;
extern engine::Sprite* Level48_pSprite;
extern engine::Sprite* Level49_pSprite;
extern engine::Sprite* Level50_pSprite;
extern engine::Sprite* Level51_pSprite;
extern engine::Sprite* Level52_pSprite;
extern engine::Sprite* Level53_pSprite;
extern engine::Sprite* Level54_pSprite;
extern engine::Sprite* Level55_pSprite;
extern engine::Sprite* Level56_pSprite;
extern engine::Sprite* Level57_pSprite;
extern engine::Sprite* Level58_pSprite;
extern engine::Sprite* Level59_pSprite;
extern engine::Sprite* Level60_pSprite;

// Level 41.
extern engine::Sprite *Level41_photo1, *Level41_photo2, *Level41_photo3, *Level41_photo4, *Level41_photo5;
// A moving flag and a win flag are separate states for the same photo, so clearing one does not
// clear the other.
extern Flag Level41_photo1_moving, Level41_photo2_moving, Level41_photo3_moving, Level41_photo4_moving;
extern Flag Level41_photo1_win, Level41_photo2_win, Level41_photo3_win, Level41_photo4_win, Level41_win;

// Level 42.
extern engine::ImageButton *Level42B_photo1, *Level42B_photo2, *Level42B_photo3, *Level42B_photo4, *Level42B_photo5;
// In a list like this each name needs its own star. Without it the name would be declared as an
// ImageButton object and would clash with the pointer definition.
extern engine::ImageButton *Level42B_blink1, *Level42B_blink2, *Level42B_blink3, *Level42B_blink4, *Level42B_blink5;
extern engine::Menu* Level42B_Menu;
extern Flag Level42B_photo1_win;
extern engine::ImageButton *Level42C_photo1, *Level42C_photo2, *Level42C_photo3, *Level42C_photo4, *Level42C_photo5;
extern engine::ImageButton *Level42C_blink1, *Level42C_blink2, *Level42C_blink3, *Level42C_blink4, *Level42C_blink5;
extern engine::Menu* Level42C_Menu;
extern Flag Level42C_photo1_win;

// Level 43.
#include "mechanics/colour_fill.h"
extern engine::ImageButton *Level43_photo1, *Level43_photo2, *Level43_photo3, *Level43_photo4, *Level43_photo5,
    *Level43_photo6, *Level43_photo7, *Level43_photo8, *Level43_photo1_1, *Level43_photo2_1, *Level43_photo3_1,
    *Level43_photo4_1, *Level43_blink1, *Level43_blink2, *Level43_blink3, *Level43_blink4;
extern engine::Menu* Level43_Menu_1;
// One declaration running over two lines: the four checkwin names are flags too, and a name added
// at the end must come before the semicolon.
extern Flag Level43_CheckColor1, Level43_CheckColor2, Level43_CheckColor3, Level43_CheckColor4, Level43_checkwin1,
    Level43_checkwin2, Level43_checkwin3, Level43_checkwin4;
/// The four colour buttons, and the areas of photos 5 to 8.
extern const std::vector<colour::Swatch> Level43_palette;
// The element types come from mechanics/colour_fill.h, so that include has to stay above these two
// lines. The extern matters as well: a const at namespace scope is otherwise private to its source
// file, and other files could not link to it.
extern const std::vector<colour::Area> Level43_areas;

// Level 44.
extern engine::ImageButton *Level44_photo1, *Level44_photo2;
// One flag for the whole level, not one for each photo.
extern Flag Level44_Check;

// Level 45.
extern engine::ImageButton *Level45_photo1, *Level45_photo2;
extern Flag Level45_Check;

// Level 46.
extern engine::ImageButton *Level46B_photo1, *Level46B_photo2, *Level46B_photo3, *Level46B_photo4, *Level46B_photo5;
extern engine::ImageButton *Level46B_blink1, *Level46B_blink2, *Level46B_blink3, *Level46B_blink4, *Level46B_blink5;
extern engine::Menu* Level46B_Menu;
extern Flag Level46B_photo1_win;
extern engine::ImageButton *Level46C_photo1, *Level46C_photo2, *Level46C_photo3, *Level46C_photo4, *Level46C_photo5;
extern engine::ImageButton *Level46C_blink1, *Level46C_blink2, *Level46C_blink3, *Level46C_blink4, *Level46C_blink5;
extern engine::Menu* Level46C_Menu;
extern Flag Level46C_photo1_win;

// Level 47.
extern engine::ImageButton *Level47_photo1, *Level47_photo2, *Level47_photo3, *Level47_photo4, *Level47_photo5,
    *Level47_photo6, *Level47_photo7, *Level47_photo8, *Level47_photo9, *Level47_photo10, *Level47_photo11;
// Numbered to match the eleven photos, so a twelfth photo would need a flag here as well as its
// pointer.
extern Flag Level47_checkwin1, Level47_checkwin2, Level47_checkwin3, Level47_checkwin4, Level47_checkwin5,
    Level47_checkwin6, Level47_checkwin7, Level47_checkwin8, Level47_checkwin9, Level47_checkwin10, Level47_checkwin11;

// Level 48.
extern engine::ImageButton *Level48_photo1, *Level48_photo2, *Level48_photo3;
extern Flag Level48_Check;

// Level 49.
extern engine::ImageButton *Level49_photo1, *Level49_photo2, *Level49_photo3, *Level49_photo4, *Level49_photo5,
    *Level49_photo6, *Level49_photo1_1, *Level49_photo2_1, *Level49_photo3_1, *Level49_photo4_1, *Level49_photo5_1,
    *Level49_photo6_1;
// The Check flags count to six like the photos, the checkwin flags only to three.
extern Flag Level49_Check1, Level49_Check2, Level49_Check3, Level49_Check4, Level49_Check5, Level49_Check6,
    Level49_checkwin1, Level49_checkwin2, Level49_checkwin3;

// Level 50.
extern engine::ImageButton *Level50_photo1, *Level50_photo2, *Level50_photo3, *Level50_photo4, *Level50_photo5,
    *Level50_photo6, *Level50_photo1_1, *Level50_photo2_1, *Level50_photo3_1, *Level50_photo4_1, *Level50_photo5_1,
    *Level50_photo6_1;
extern Flag Level50_Check1, Level50_Check2, Level50_Check3, Level50_Check4, Level50_Check5, Level50_Check6,
    Level50_checkwin1, Level50_checkwin2, Level50_checkwin3;

// Level 51.
extern engine::ImageButton *Level51_photo1, *Level51_photo2, *Level51_photo3, *Level51_photo4, *Level51_photo5, *Level51_photo6, *Level51_photo7;
extern engine::ImageButton *Level51_photo8, *Level51_photo9, *Level51_photo10, *Level51_photo11, *Level51_photo12, *Level51_photo13;
extern engine::Sprite *Level51_arrow1, *Level51_arrow2, *Level51_arrow3, *Level51_arrow4, *Level51_arrow5, *Level51_arrow6, *Level51_arrow7;
extern Flag Level51_Check1, Level51_Check2, Level51_Check3, Level51_Check4, Level51_Check5, Level51_Check6;
// Continues the list from the line above; together they make twelve flags for thirteen photos.
extern Flag Level51_Check7, Level51_Check8, Level51_Check9, Level51_Check10, Level51_Check11, Level51_Check12;

// Level 52.
extern engine::Sprite *Level52_photo1, *Level52_photo2, *Level52_photo3, *Level52_photo4;
// The numbers start at 2 because photo1 has no moving flag.
extern Flag Level52_photo2_moving, Level52_photo3_moving, Level52_photo4_moving;
extern Flag Level52_photo1_win, Level52_win;

// Level 53.
extern engine::ImageButton *Level53_photo1, *Level53_photo2, *Level53_photo3, *Level53_photo4, *Level53_photo5,
    *Level53_photo6;
extern engine::ImageButton *Level53_photo1_1, *Level53_photo2_1, *Level53_photo3_1, *Level53_photo4_1,
    *Level53_photo5_1, *Level53_photo6_1;
// Declared apart from photos 1 to 6, which are the ones with a _1 partner.
extern engine::ImageButton *Level53_photo7, *Level53_photo8, *Level53_photo9;
extern Flag Level53_Check1, Level53_Check2, Level53_Check3, Level53_Check4, Level53_Check5, Level53_Check6;
extern Flag Level53_checkwin1, Level53_checkwin2, Level53_checkwin3;

// Level 54.
extern engine::ImageButton *Level54_photo1, *Level54_photo2, *Level54_photo3, *Level54_photo4;
extern Flag Level54_checkwin1, Level54_checkwin2;

// Level 55.
extern engine::ImageButton *Level55_photo1, *Level55_photo2, *Level55_photo3, *Level55_photo4, *Level55_photo5,
    *Level55_photo6;
extern Flag Level55_checkwin1, Level55_checkwin2;

// Level 56.
extern engine::Sprite *Level56_photo1, *Level56_photo2, *Level56_photo3, *Level56_photo4, *Level56_photo5;
// These belong to the pieces and go into the drag table by address, each beside its own sprite.
extern Flag Level56_photo3_moving, Level56_photo4_moving, Level56_photo5_moving;
// The first two record single pieces that are in place, the last the level as a whole.
extern Flag Level56_photo1_win, Level56_photo2_win, Level56_win;

// Level 57.
extern engine::ImageButton *Level57_photo1, *Level57_photo2, *Level57_photo3, *Level57_photo4;
// Each is passed to tap::markOnce by its own callback, and Level57_win reads both, so the two
// callbacks need not know about each other.
extern Flag Level57_checkwin1, Level57_checkwin2;

// Level 58.
extern engine::ImageButton *Level58_photo1, *Level58_photo2;
// Read by both callbacks but set only by the caterpillar's, which is how one tap silences both
// photos.
extern Flag Level58_checkwin;

// Level 59.
extern engine::ImageButton *Level59_photo1, *Level59_photo2, *Level59_blink1, *Level59_blink2;
// Filled from the result of level::menu, and it must be set before blink::start and stopBlinking
// use it.
extern engine::Menu* Level59_Menu;
// Level59_win tests this too, so the right-answer callback has to set it before calling that
// method.
extern Flag Level59_checkwin;

// Level 60.
extern engine::ImageButton *Level60_photo1, *Level60_photo2, *Level60_photo3, *Level60_photo4;
extern engine::ImageButton *Level60_bg_2, *Level60_photo5, *Level60_photo6, *Level60_photo7, *Level60_photo8;
// The helpers of level 60 take these by Flag reference and write through it, so they must stay of
// type Flag.
extern Flag Level60_Check1, Level60_Check2, Level60_Check3, Level60_Check4, Level60_Check5, Level60_Check6,
    Level60_Check7, Level60_Check8;
// Level60() clears all five together. If Set2_Displayed kept its 1 from an earlier play, finding
// both toys would no longer bring in the second panel and the level could not be finished.
extern Flag Level60_win1, Level60_win2, Level60_win3, Level60_win4, Level60_Set2_Displayed;
