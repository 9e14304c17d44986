/*
 * Gives storage and null or zero start values to the node pointers and flags that the code of
 * levels 41 to 60 shares through page3_globals.h. In levels 57 to 60 the opening method clears the
 * flags it needs and fills the pointers, and the tap callbacks then read and change the same
 * variables. These values live as long as the program, so they carry over from one play of a level
 * to the next until that opening method runs again. The level prefix in each name keeps the levels
 * apart.
 */
#include "levels/page3/page3_globals.h"
// Levels 42 and 46 have a B and a C sprite and no plain one. In levels 56 to 60 such a pointer
// takes the result of level::begin and is then handed to level::fitOf, so it has to be assigned
// before the layout is worked out.
engine::Sprite* Level42B_pSprite = nullptr;
engine::Sprite* Level42C_pSprite = nullptr;
engine::Sprite* Level43_pSprite = nullptr;
engine::Sprite* Level44_pSprite = nullptr;
engine::Sprite* Level45_pSprite = nullptr;
engine::Sprite* Level46B_pSprite = nullptr;
engine::Sprite* Level46C_pSprite = nullptr;
engine::Sprite* Level47_pSprite = nullptr;
engine::Sprite* Level48_pSprite = nullptr;
engine::Sprite* Level49_pSprite = nullptr;
engine::Sprite* Level50_pSprite = nullptr;
engine::Sprite* Level51_pSprite = nullptr;
engine::Sprite* Level52_pSprite = nullptr;
engine::Sprite* Level53_pSprite = nullptr;
engine::Sprite* Level54_pSprite = nullptr;
engine::Sprite* Level55_pSprite = nullptr;
// The drag table of level 56 takes the address of this pointer during start-up, while it is still
// null. That works because the table keeps where the pointer is, not what it holds, so the
// variable must stay a global with a fixed address.
engine::Sprite* Level56_pSprite = nullptr;
engine::Sprite* Level57_pSprite = nullptr;
engine::Sprite* Level58_pSprite = nullptr;
engine::Sprite* Level59_pSprite = nullptr;
// Level60() is not its last reader: when the first set is complete, firstSetAnswer passes this
// sprite to level::fitOf again to place the second panel. It must keep its value through the whole
// level.
engine::Sprite* Level60_pSprite = nullptr;

// Plain sprites, not image buttons, as in levels 52 and 56. There are five photos, but the moving
// and win flags below run from 1 to 4, so photo5 has neither.
engine::Sprite* Level41_photo1 = nullptr;
engine::Sprite* Level41_photo2 = nullptr;
engine::Sprite* Level41_photo3 = nullptr;
engine::Sprite* Level41_photo4 = nullptr;
engine::Sprite* Level41_photo5 = nullptr;
Flag Level41_photo1_moving = 0;
Flag Level41_photo2_moving = 0;
Flag Level41_photo3_moving = 0;
Flag Level41_photo4_moving = 0;
Flag Level41_photo1_win = 0;
Flag Level41_photo2_win = 0;
Flag Level41_photo3_win = 0;
Flag Level41_photo4_win = 0;
Flag Level41_win = 0;

// Level 41.
engine::Sprite* Level41_pSprite = nullptr;

// Level 42.
engine::ImageButton* Level42B_photo1 = nullptr;
engine::ImageButton* Level42B_photo2 = nullptr;
engine::ImageButton* Level42B_photo3 = nullptr;
engine::ImageButton* Level42B_photo4 = nullptr;
engine::ImageButton* Level42B_photo5 = nullptr;
// The blink buttons are numbered like the photos, one for one, and are separate nodes with their
// own pointers.
engine::ImageButton* Level42B_blink1 = nullptr;
engine::ImageButton* Level42B_blink2 = nullptr;
engine::ImageButton* Level42B_blink3 = nullptr;
engine::ImageButton* Level42B_blink4 = nullptr;
engine::ImageButton* Level42B_blink5 = nullptr;
engine::Menu* Level42B_Menu = nullptr;
// A single win flag serves the five photos of the B part.
Flag Level42B_photo1_win = 0;
// The C part repeats the B part name for name but shares no storage with it: setting
// Level42B_photo1_win leaves Level42C_photo1_win at 0.
engine::ImageButton* Level42C_photo1 = nullptr;
engine::ImageButton* Level42C_photo2 = nullptr;
engine::ImageButton* Level42C_photo3 = nullptr;
engine::ImageButton* Level42C_photo4 = nullptr;
engine::ImageButton* Level42C_photo5 = nullptr;
engine::ImageButton* Level42C_blink1 = nullptr;
engine::ImageButton* Level42C_blink2 = nullptr;
engine::ImageButton* Level42C_blink3 = nullptr;
engine::ImageButton* Level42C_blink4 = nullptr;
engine::ImageButton* Level42C_blink5 = nullptr;
engine::Menu* Level42C_Menu = nullptr;
Flag Level42C_photo1_win = 0;

// Level 43.
engine::ImageButton* Level43_photo1 = nullptr;
engine::ImageButton* Level43_photo2 = nullptr;
engine::ImageButton* Level43_photo3 = nullptr;
engine::ImageButton* Level43_photo4 = nullptr;
engine::ImageButton* Level43_photo5 = nullptr;
engine::ImageButton* Level43_photo6 = nullptr;
engine::ImageButton* Level43_photo7 = nullptr;
engine::ImageButton* Level43_photo8 = nullptr;
// Just photos 1 to 4 have a counterpart ending in _1; photos 5 to 8 have none.
engine::ImageButton* Level43_photo1_1 = nullptr;
engine::ImageButton* Level43_photo2_1 = nullptr;
engine::ImageButton* Level43_photo3_1 = nullptr;
engine::ImageButton* Level43_photo4_1 = nullptr;
engine::ImageButton* Level43_blink1 = nullptr;
engine::ImageButton* Level43_blink2 = nullptr;
engine::ImageButton* Level43_blink3 = nullptr;
engine::ImageButton* Level43_blink4 = nullptr;
engine::Menu* Level43_Menu_1 = nullptr;
// Two groups of four flags, kept apart: setting CheckColor2 does not set checkwin2, so a fresh
// start has eight values to clear.
Flag Level43_CheckColor1 = 0;
Flag Level43_CheckColor2 = 0;
Flag Level43_CheckColor3 = 0;
Flag Level43_CheckColor4 = 0;
Flag Level43_checkwin1 = 0;
Flag Level43_checkwin2 = 0;
Flag Level43_checkwin3 = 0;
Flag Level43_checkwin4 = 0;

// Level 44.
engine::ImageButton* Level44_photo1 = nullptr;
engine::ImageButton* Level44_photo2 = nullptr;
Flag Level44_Check = 0;

// Level 45.
engine::ImageButton* Level45_photo1 = nullptr;
engine::ImageButton* Level45_photo2 = nullptr;
Flag Level45_Check = 0;

// Level 46.
engine::ImageButton* Level46B_photo1 = nullptr;
// Level 46 has the same set of variables as level 42, again once for B and once for C.
engine::ImageButton* Level46B_photo2 = nullptr;
engine::ImageButton* Level46B_photo3 = nullptr;
engine::ImageButton* Level46B_photo4 = nullptr;
engine::ImageButton* Level46B_photo5 = nullptr;
engine::ImageButton* Level46B_blink1 = nullptr;
engine::ImageButton* Level46B_blink2 = nullptr;
engine::ImageButton* Level46B_blink3 = nullptr;
engine::ImageButton* Level46B_blink4 = nullptr;
engine::ImageButton* Level46B_blink5 = nullptr;
engine::Menu* Level46B_Menu = nullptr;
Flag Level46B_photo1_win = 0;
engine::ImageButton* Level46C_photo1 = nullptr;
engine::ImageButton* Level46C_photo2 = nullptr;
engine::ImageButton* Level46C_photo3 = nullptr;
engine::ImageButton* Level46C_photo4 = nullptr;
engine::ImageButton* Level46C_photo5 = nullptr;
engine::ImageButton* Level46C_blink1 = nullptr;
engine::ImageButton* Level46C_blink2 = nullptr;
engine::ImageButton* Level46C_blink3 = nullptr;
engine::ImageButton* Level46C_blink4 = nullptr;
engine::ImageButton* Level46C_blink5 = nullptr;
engine::Menu* Level46C_Menu = nullptr;
Flag Level46C_photo1_win = 0;

// Level 47.
engine::ImageButton* Level47_photo1 = nullptr;
engine::ImageButton* Level47_photo2 = nullptr;
engine::ImageButton* Level47_photo3 = nullptr;
engine::ImageButton* Level47_photo4 = nullptr;
engine::ImageButton* Level47_photo5 = nullptr;
engine::ImageButton* Level47_photo6 = nullptr;
engine::ImageButton* Level47_photo7 = nullptr;
engine::ImageButton* Level47_photo8 = nullptr;
engine::ImageButton* Level47_photo9 = nullptr;
engine::ImageButton* Level47_photo10 = nullptr;
engine::ImageButton* Level47_photo11 = nullptr;
// One flag for each of the eleven photos. They are separate variables, not an array, so a reset or
// a test of the whole level has to name all eleven.
Flag Level47_checkwin1 = 0;
Flag Level47_checkwin2 = 0;
Flag Level47_checkwin3 = 0;
Flag Level47_checkwin4 = 0;
Flag Level47_checkwin5 = 0;
Flag Level47_checkwin6 = 0;
Flag Level47_checkwin7 = 0;
Flag Level47_checkwin8 = 0;
Flag Level47_checkwin9 = 0;
Flag Level47_checkwin10 = 0;
Flag Level47_checkwin11 = 0;

// Level 48.
engine::ImageButton* Level48_photo1 = nullptr;
engine::ImageButton* Level48_photo2 = nullptr;
engine::ImageButton* Level48_photo3 = nullptr;
Flag Level48_Check = 0;

// Level 49.
engine::ImageButton* Level49_photo1 = nullptr;
engine::ImageButton* Level49_photo2 = nullptr;
engine::ImageButton* Level49_photo3 = nullptr;
engine::ImageButton* Level49_photo4 = nullptr;
engine::ImageButton* Level49_photo5 = nullptr;
engine::ImageButton* Level49_photo6 = nullptr;
// Here all six photos have a counterpart ending in _1, unlike level 43.
engine::ImageButton* Level49_photo1_1 = nullptr;
engine::ImageButton* Level49_photo2_1 = nullptr;
engine::ImageButton* Level49_photo3_1 = nullptr;
engine::ImageButton* Level49_photo4_1 = nullptr;
engine::ImageButton* Level49_photo5_1 = nullptr;
engine::ImageButton* Level49_photo6_1 = nullptr;
Flag Level49_Check1 = 0;
Flag Level49_Check2 = 0;
Flag Level49_Check3 = 0;
Flag Level49_Check4 = 0;
Flag Level49_Check5 = 0;
Flag Level49_Check6 = 0;
// Three of these stand against six Check flags, so the numbers cannot be matched one to one.
Flag Level49_checkwin1 = 0;
Flag Level49_checkwin2 = 0;
Flag Level49_checkwin3 = 0;

// Level 50.
engine::ImageButton* Level50_photo1 = nullptr;
engine::ImageButton* Level50_photo2 = nullptr;
engine::ImageButton* Level50_photo3 = nullptr;
engine::ImageButton* Level50_photo4 = nullptr;
engine::ImageButton* Level50_photo5 = nullptr;
engine::ImageButton* Level50_photo6 = nullptr;
engine::ImageButton* Level50_photo1_1 = nullptr;
engine::ImageButton* Level50_photo2_1 = nullptr;
engine::ImageButton* Level50_photo3_1 = nullptr;
engine::ImageButton* Level50_photo4_1 = nullptr;
engine::ImageButton* Level50_photo5_1 = nullptr;
engine::ImageButton* Level50_photo6_1 = nullptr;
// Same layout as level 49, with separate storage: nothing found there counts here.
Flag Level50_Check1 = 0;
Flag Level50_Check2 = 0;
Flag Level50_Check3 = 0;
Flag Level50_Check4 = 0;
Flag Level50_Check5 = 0;
Flag Level50_Check6 = 0;
Flag Level50_checkwin1 = 0;
Flag Level50_checkwin2 = 0;
Flag Level50_checkwin3 = 0;

// Level 51.
engine::ImageButton* Level51_photo1 = nullptr;
engine::ImageButton* Level51_photo2 = nullptr;
engine::ImageButton* Level51_photo3 = nullptr;
engine::ImageButton* Level51_photo4 = nullptr;
engine::ImageButton* Level51_photo5 = nullptr;
engine::ImageButton* Level51_photo6 = nullptr;
engine::ImageButton* Level51_photo7 = nullptr;
engine::ImageButton* Level51_photo8 = nullptr;
engine::ImageButton* Level51_photo9 = nullptr;
engine::ImageButton* Level51_photo10 = nullptr;
engine::ImageButton* Level51_photo11 = nullptr;
engine::ImageButton* Level51_photo12 = nullptr;
// The photos go up to 13 but the Check flags stop at 12, so this one has no flag of its own
// number.
engine::ImageButton* Level51_photo13 = nullptr;
// The seven arrows are sprites, so they are not interchangeable with the ImageButton pointers
// above.
engine::Sprite* Level51_arrow1 = nullptr;
engine::Sprite* Level51_arrow2 = nullptr;
engine::Sprite* Level51_arrow3 = nullptr;
engine::Sprite* Level51_arrow4 = nullptr;
engine::Sprite* Level51_arrow5 = nullptr;
engine::Sprite* Level51_arrow6 = nullptr;
engine::Sprite* Level51_arrow7 = nullptr;
Flag Level51_Check1 = 0;
Flag Level51_Check2 = 0;
Flag Level51_Check3 = 0;
Flag Level51_Check4 = 0;
Flag Level51_Check5 = 0;
Flag Level51_Check6 = 0;
Flag Level51_Check7 = 0;
Flag Level51_Check8 = 0;
Flag Level51_Check9 = 0;
Flag Level51_Check10 = 0;
Flag Level51_Check11 = 0;
Flag Level51_Check12 = 0;

// Level 52.
engine::Sprite* Level52_photo1 = nullptr;
engine::Sprite* Level52_photo2 = nullptr;
engine::Sprite* Level52_photo3 = nullptr;
engine::Sprite* Level52_photo4 = nullptr;
// Moving flags exist for photos 2 to 4, while the one photo win flag belongs to photo1, which has
// no moving flag.
Flag Level52_photo2_moving = 0;
Flag Level52_photo3_moving = 0;
Flag Level52_photo4_moving = 0;
Flag Level52_photo1_win = 0;
Flag Level52_win = 0;

// Level 53.
engine::ImageButton* Level53_photo1 = nullptr;
engine::ImageButton* Level53_photo2 = nullptr;
engine::ImageButton* Level53_photo3 = nullptr;
engine::ImageButton* Level53_photo4 = nullptr;
engine::ImageButton* Level53_photo5 = nullptr;
engine::ImageButton* Level53_photo6 = nullptr;
// Photos 7 to 9 have no _1 counterpart and no Check flag; those stop at 6.
engine::ImageButton* Level53_photo7 = nullptr;
engine::ImageButton* Level53_photo8 = nullptr;
engine::ImageButton* Level53_photo9 = nullptr;
engine::ImageButton* Level53_photo1_1 = nullptr;
engine::ImageButton* Level53_photo2_1 = nullptr;
engine::ImageButton* Level53_photo3_1 = nullptr;
engine::ImageButton* Level53_photo4_1 = nullptr;
engine::ImageButton* Level53_photo5_1 = nullptr;
engine::ImageButton* Level53_photo6_1 = nullptr;
Flag Level53_Check1 = 0;
Flag Level53_Check2 = 0;
Flag Level53_Check3 = 0;
Flag Level53_Check4 = 0;
Flag Level53_Check5 = 0;
Flag Level53_Check6 = 0;
Flag Level53_checkwin1 = 0;
Flag Level53_checkwin2 = 0;
Flag Level53_checkwin3 = 0;

// Level 54.
engine::ImageButton* Level54_photo1 = nullptr;
engine::ImageButton* Level54_photo2 = nullptr;
engine::ImageButton* Level54_photo3 = nullptr;
engine::ImageButton* Level54_photo4 = nullptr;
// Two answers are tracked among four photos, so the flag number is not a photo number.
Flag Level54_checkwin1 = 0;
Flag Level54_checkwin2 = 0;

// Level 55.
engine::ImageButton* Level55_photo1 = nullptr;
engine::ImageButton* Level55_photo2 = nullptr;
engine::ImageButton* Level55_photo3 = nullptr;
engine::ImageButton* Level55_photo4 = nullptr;
engine::ImageButton* Level55_photo5 = nullptr;
engine::ImageButton* Level55_photo6 = nullptr;
// Again two flags, here for six photos.
Flag Level55_checkwin1 = 0;
Flag Level55_checkwin2 = 0;

// Level 56.
engine::Sprite* Level56_photo1 = nullptr;
engine::Sprite* Level56_photo2 = nullptr;
engine::Sprite* Level56_photo3 = nullptr;
engine::Sprite* Level56_photo4 = nullptr;
engine::Sprite* Level56_photo5 = nullptr;
// Just the three pieces, photos 3 to 5, have a moving flag. Photos 1 and 2 are the holes and stay
// where they are.
Flag Level56_photo3_moving = 0;
Flag Level56_photo4_moving = 0;
Flag Level56_photo5_moving = 0;
// The win flags do not follow the hole numbers. Photo3 is listed with photo1_win but with the
// position 500, 80, which is hole photo2; photo5 has photo2_win and 140, 80, which is hole photo1.
Flag Level56_photo1_win = 0;
Flag Level56_photo2_win = 0;
// The drag table receives the address of this flag as its solved marker, apart from the two flags
// for the single holes.
Flag Level56_win = 0;

// Level 57.
engine::ImageButton* Level57_photo1 = nullptr;
engine::ImageButton* Level57_photo2 = nullptr;
engine::ImageButton* Level57_photo3 = nullptr;
engine::ImageButton* Level57_photo4 = nullptr;
// checkwin1 belongs to photo1 and checkwin2 to photo4. After the first right tap the pair is 1 and
// 0, so Level57_win returns early; at 1 and 1 it celebrates, whichever was tapped first.
Flag Level57_checkwin1 = 0;
Flag Level57_checkwin2 = 0;

// Level 58.
engine::ImageButton* Level58_photo1 = nullptr;
engine::ImageButton* Level58_photo2 = nullptr;
Flag Level58_checkwin = 0;

// Level 59.
engine::ImageButton* Level59_photo1 = nullptr;
engine::ImageButton* Level59_photo2 = nullptr;
// The blink hotspots sit on the photos at 540, 330 and 660, 330 and use the same callbacks, so a
// tap on either node leads to the same code.
engine::ImageButton* Level59_blink1 = nullptr;
engine::ImageButton* Level59_blink2 = nullptr;
// Kept after the level is built because stopBlinking needs this menu from both tap callbacks. The
// back button's menu is not stored.
engine::Menu* Level59_Menu = nullptr;
// Set by the right answer alone. A wrong tap stops the blinking but leaves this at 0, so the
// carrot can still be chosen.
Flag Level59_checkwin = 0;

// Level 60.
engine::ImageButton* Level60_photo1 = nullptr;
engine::ImageButton* Level60_photo2 = nullptr;
engine::ImageButton* Level60_photo3 = nullptr;
engine::ImageButton* Level60_photo4 = nullptr;
// This and photos 5 to 8 are handled when the first set is complete. Level60() does not reset
// them, so on a replay a non-null value does not show that the second panel is up;
// Level60_Set2_Displayed does.
engine::ImageButton* Level60_bg_2 = nullptr;
engine::ImageButton* Level60_photo5 = nullptr;
engine::ImageButton* Level60_photo6 = nullptr;
engine::ImageButton* Level60_photo7 = nullptr;
engine::ImageButton* Level60_photo8 = nullptr;
Flag Level60_Check1 = 0;
Flag Level60_Check2 = 0;
Flag Level60_Check3 = 0;
Flag Level60_Check4 = 0;
Flag Level60_Check5 = 0;
Flag Level60_Check6 = 0;
Flag Level60_Check7 = 0;
Flag Level60_Check8 = 0;
// The wins are numbered by answer: win1 is photo1, win2 photo3, win3 photo5 and win4 photo7. The
// first two open the second set, and all four are needed for the celebration.
Flag Level60_win1 = 0;
Flag Level60_win2 = 0;
Flag Level60_win3 = 0;
Flag Level60_win4 = 0;
// Makes the second panel appear once. Tapping photo1 again after both toys are found still reaches
// the test for a complete set; with this at 1 the function returns there instead of building
// another panel.
Flag Level60_Set2_Displayed = 0;
