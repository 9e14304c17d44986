/*
 * Gives storage to the node pointers and flags through which the methods of levels 21 to 40 share
 * state. A level's builder and its tap callbacks are separate HelloWorld methods, so what one
 * leaves for the next is kept here at namespace scope. Level 39 shows the path: its builder clears
 * the flag, stores the background and hands the addresses of the photo pointers to
 * layout::buttons, and the callbacks read them on later taps. The pointers start null and nothing
 * here resets them between plays, so a level's builder must run before its callbacks do.
 */
#include "levels/page2/page2_globals.h"

// The null initialisers are constants, so they are in place before the constructors of static
// objects run. A table built at start-up can therefore hold the address of one of these pointers,
// although the node it will point to appears only when the level is built.
engine::Sprite* Level21_pSprite = nullptr;
engine::Sprite* Level22_pSprite = nullptr;
engine::Sprite* Level23_pSprite = nullptr;
engine::Sprite* Level24_pSprite = nullptr;
engine::Sprite* Level25_pSprite = nullptr;
engine::Sprite* Level26_pSprite = nullptr;
engine::Sprite* Level27_pSprite = nullptr;
engine::Sprite* Level28_pSprite = nullptr;
engine::Sprite* Level29_pSprite = nullptr;
engine::Sprite* Level30_pSprite = nullptr;
engine::Sprite* Level31_pSprite = nullptr;
engine::Sprite* Level32_pSprite = nullptr;
engine::Sprite* Level33_pSprite = nullptr;
engine::Sprite* Level34_pSprite = nullptr;
engine::Sprite* Level35_pSprite = nullptr;
engine::Sprite* Level36_pSprite = nullptr;
engine::Sprite* Level37_pSprite = nullptr;
engine::Sprite* Level38_pSprite = nullptr;
// Read twice: the builder takes the fit for its buttons from it, and the right tap takes the fit
// again for the picture that hops. It must therefore still point to the background when photo 2 is
// tapped.
engine::Sprite* Level39_pSprite = nullptr;
engine::Sprite* Level40_pSprite = nullptr;

// Level 21.
engine::ImageButton* Level21_photo1 = nullptr;
engine::ImageButton* Level21_photo2 = nullptr;
engine::ImageButton* Level21_photo3 = nullptr;
Flag Level21_checkwin = 0;

// Level 22.
engine::Sprite* Level22_photo5 = nullptr;
// Photos 1 to 4 are buttons while photo 5 is a plain sprite. The header has to declare the same
// types, because it is included here and a mismatch stops the build.
engine::ImageButton* Level22_photo1 = nullptr;
engine::ImageButton* Level22_photo2 = nullptr;
engine::ImageButton* Level22_photo3 = nullptr;
engine::ImageButton* Level22_photo4 = nullptr;
Flag Level22_checkwin1 = 0;
Flag Level22_checkwin2 = 0;
Flag Level22_checkwin3 = 0;
Flag Level22_checkwin4 = 0;

// Level 23.
engine::ImageButton* Level23_photo1 = nullptr;
engine::ImageButton* Level23_photo2 = nullptr;
// Spelled with a capital C, unlike Level21_checkwin or Level25_checkwin. Names are case-sensitive,
// so the declaration in the header and the users must keep this exact form.
Flag Level23_Checkwin = 0;

// Level 24.
engine::Menu* Level24_Menu_1 = nullptr;
engine::ImageButton* Level24_photo1 = nullptr;
engine::ImageButton* Level24_photo2 = nullptr;
engine::ImageButton* Level24_photo3 = nullptr;
engine::ImageButton* Level24_photo4 = nullptr;
engine::ImageButton* Level24_photo5 = nullptr;
engine::ImageButton* Level24_photo6 = nullptr;
engine::ImageButton* Level24_photo1_1 = nullptr;
engine::ImageButton* Level24_photo2_1 = nullptr;
engine::ImageButton* Level24_blink1 = nullptr;
engine::ImageButton* Level24_blink2 = nullptr;
Flag Level24_color1 = 0;
Flag Level24_color2 = 0;
Flag Level24_checkwin1 = 0;
Flag Level24_checkwin2 = 0;

// Level 25.
engine::Menu* Level25_Menu = nullptr;
engine::ImageButton* Level25_photo1 = nullptr;
engine::ImageButton* Level25_photo2 = nullptr;
engine::ImageButton* Level25_photo3 = nullptr;
engine::ImageButton* Level25_blink1 = nullptr;
engine::ImageButton* Level25_blink2 = nullptr;
engine::ImageButton* Level25_blink3 = nullptr;
Flag Level25_checkwin = 0;

// Level 26.
engine::Sprite* Level26_photo1 = nullptr;
engine::Sprite* Level26_photo2 = nullptr;
engine::Sprite* Level26_photo3 = nullptr;
engine::Sprite* Level26_photo4 = nullptr;
engine::Sprite* Level26_photo5 = nullptr;
Flag Level26_photo3_moving = 0;
Flag Level26_photo4_moving = 0;
Flag Level26_photo5_moving = 0;
Flag Level26_photo1_win = 0;
// A flag, whereas Level39_win is a method of HelloWorld. Inside that class a member hides a global
// of the same name, so a method called Level26_win would make this flag unreachable there without
// a leading "::".
Flag Level26_win = 0;

// Level 27.
engine::ImageButton* Level27_photo1 = nullptr;
engine::ImageButton* Level27_photo2 = nullptr;
engine::ImageButton* Level27_photo3 = nullptr;
Flag Level27_checkwin = 0;

// Level 28.
engine::Sprite* Level28_photo1 = nullptr;
engine::Sprite* Level28_photo2 = nullptr;
engine::Sprite* Level28_photo3 = nullptr;
engine::Sprite* Level28_photo4 = nullptr;
engine::Sprite* Level28_photo5 = nullptr;
engine::Sprite* Level28_photo6 = nullptr;
engine::Sprite* Level28_photo7 = nullptr;
Flag Level28_photo3_moving = 0;
Flag Level28_photo4_moving = 0;
Flag Level28_photo5_moving = 0;
Flag Level28_photo6_moving = 0;
Flag Level28_photo7_moving = 0;
Flag Level28_photo4_win = 0;
Flag Level28_photo7_win = 0;
Flag Level28_win = 0;

// Level 29.
engine::ImageButton* Level29_photo1 = nullptr;
engine::ImageButton* Level29_photo2 = nullptr;
engine::ImageButton* Level29_photo3 = nullptr;
engine::ImageButton* Level29_photo4 = nullptr;
engine::ImageButton* Level29_photo1_1 = nullptr;
engine::ImageButton* Level29_photo2_1 = nullptr;
engine::ImageButton* Level29_photo3_1 = nullptr;
engine::ImageButton* Level29_photo4_1 = nullptr;
Flag Level29_Check1 = 0;
Flag Level29_Check2 = 0;
Flag Level29_Check3 = 0;
Flag Level29_Check4 = 0;
Flag Level29_checkwin1 = 0;
Flag Level29_checkwin2 = 0;

// Level 30.
engine::Menu* Level30_Menu_1 = nullptr;
engine::Menu* Level30_Menu_2 = nullptr;
engine::ImageButton* Level30_photo1 = nullptr;
engine::ImageButton* Level30_photo2 = nullptr;
engine::ImageButton* Level30_photo3 = nullptr;
engine::ImageButton* Level30_photo4 = nullptr;
engine::ImageButton* Level30_photo5 = nullptr;
engine::ImageButton* Level30_photo6 = nullptr;
Flag Level30_checkwin = 0;

// Level 31.
engine::ImageButton* Level31_photo1 = nullptr;
engine::ImageButton* Level31_photo2 = nullptr;
engine::ImageButton* Level31_photo3 = nullptr;
engine::ImageButton* Level31_photo4 = nullptr;
engine::ImageButton* Level31_photo3_1 = nullptr;
engine::ImageButton* Level31_photo4_1 = nullptr;
engine::ImageButton* Level31_blink1 = nullptr;
engine::ImageButton* Level31_blink2 = nullptr;
Flag Level31_Check1 = 0;
Flag Level31_Check2 = 0;
Flag Level31_checkwin1 = 0;
Flag Level31_checkwin2 = 0;

// Level 32.
engine::ImageButton* Level32_photo1 = nullptr;
engine::ImageButton* Level32_photo2 = nullptr;
engine::ImageButton* Level32_photo3 = nullptr;
engine::ImageButton* Level32_photo4 = nullptr;
Flag Level32_checkwin1 = 0;
Flag Level32_checkwin2 = 0;

// Level 33.
engine::ImageButton* Level33_photo1 = nullptr;
engine::ImageButton* Level33_photo2 = nullptr;
engine::ImageButton* Level33_photo3 = nullptr;
engine::ImageButton* Level33_photo3_1 = nullptr;
engine::ImageButton* Level33_blink1 = nullptr;
Flag Level33_Check = 0;
Flag Level33_checkwin = 0;

// Level 34.
engine::ImageButton* Level34_photo1 = nullptr;
engine::ImageButton* Level34_photo2 = nullptr;
Flag Level34_checkwin = 0;

// Level 35.
engine::Menu* Level35_Menu_2 = nullptr;
engine::ImageButton* Level35_photo1 = nullptr;
engine::ImageButton* Level35_photo2 = nullptr;
engine::ImageButton* Level35_photo3 = nullptr;
engine::ImageButton* Level35_photo4 = nullptr;
engine::ImageButton* Level35_photo5 = nullptr;
engine::ImageButton* Level35_photo6 = nullptr;
engine::ImageButton* Level35_photo7 = nullptr;
Flag Level35_checkwin1 = 0;
Flag Level35_checkwin2 = 0;

// Level 36.
engine::ImageButton* Level36_photo1 = nullptr;
engine::ImageButton* Level36_photo2 = nullptr;
engine::ImageButton* Level36_photo3 = nullptr;
engine::ImageButton* Level36_photo4 = nullptr;
engine::ImageButton* Level36_photo5 = nullptr;
engine::ImageButton* Level36_photo6 = nullptr;
Flag Level36_checkwin1 = 0;
Flag Level36_checkwin2 = 0;
Flag Level36_checkwin3 = 0;
Flag Level36_checkwin4 = 0;

// Level 37.
engine::ImageButton* Level37_photo1 = nullptr;
engine::ImageButton* Level37_photo2 = nullptr;
engine::ImageButton* Level37_photo3 = nullptr;
engine::ImageButton* Level37_photo4 = nullptr;
engine::ImageButton* Level37_photo5 = nullptr;
engine::ImageButton* Level37_photo6 = nullptr;
engine::ImageButton* Level37_photo1_1 = nullptr;
engine::ImageButton* Level37_photo2_1 = nullptr;
engine::ImageButton* Level37_photo3_1 = nullptr;
engine::ImageButton* Level37_photo4_1 = nullptr;
engine::ImageButton* Level37_photo5_1 = nullptr;
engine::ImageButton* Level37_photo6_1 = nullptr;
Flag Level37_CheckWin1 = 0;
Flag Level37_CheckWin2 = 0;
Flag Level37_CheckWin3 = 0;
Flag Level37_CheckWin4 = 0;
Flag Level37_CheckWin5 = 0;
Flag Level37_CheckWin6 = 0;
// Separate variables from Level37_CheckWin1 to Level37_CheckWin3 above; the numbers match but the
// two sets share no state.
Flag Level37_check1 = 0;
Flag Level37_check2 = 0;
Flag Level37_check3 = 0;

// Level 38.
engine::ImageButton* Level38_photo1 = nullptr;
engine::ImageButton* Level38_photo2 = nullptr;
engine::ImageButton* Level38_photo3 = nullptr;
engine::ImageButton* Level38_photo4 = nullptr;
engine::ImageButton* Level38_photo5 = nullptr;
engine::ImageButton* Level38_photo6 = nullptr;
Flag Level38_checkwin1 = 0;
Flag Level38_checkwin2 = 0;

// Level 39.
engine::ImageButton* Level39_photo1 = nullptr;
engine::ImageButton* Level39_photo2 = nullptr;
// Goes from 0 to 1 on the accepted tap on photo 2, before the hop begins. A second tap during the
// 2-second hop finds 1 and returns, so no second picture is created. Level39_win reads the flag
// again when the hop ends and celebrates only if it is 1.
Flag Level39_checkwin = 0;

// Level 40.
engine::ImageButton* Level40_photo1 = nullptr;
// The right photo of level 40 is itself what glides and tilts, so this pointer is used both by the
// builder and by the animation; level 39 animates a new sprite instead.
engine::ImageButton* Level40_photo2 = nullptr;
engine::ImageButton* Level40_photo3 = nullptr;
// Cleared by the builder because the last play leaves it at 1, which would make the right tap
// return at once. The same 1 is what lets the celebration start when the tilt ends.
Flag Level40_checkwin = 0;
