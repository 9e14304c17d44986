/*
 * Gives storage to the node pointers and flags of levels 1 to 20, which the matching header
 * declares as extern. Pointers start as null and flags as 0, once, at program start, and no code
 * here changes them afterwards. Being globals, they outlive a single play of a level, so a value
 * left by one play is still there at the next unless the level's code resets it. A name needs an
 * extern line and a definition of the same type: a mismatch does not compile, and a missing
 * definition fails at link time once the name is used.
 */
#include "levels/page1/page1_globals.h"

// One sprite pointer per level, numbered 1 to 20. On page 2 the matching pointer takes the result
// of level::begin and is then handed to level::fitOf, so there it has to be set before the photos
// are laid out.
engine::Sprite* Level1_pSprite = nullptr;
engine::Sprite* Level2_pSprite = nullptr;
engine::Sprite* Level3_pSprite = nullptr;
engine::Sprite* Level4_pSprite = nullptr;
engine::Sprite* Level5_pSprite = nullptr;
engine::Sprite* Level6_pSprite = nullptr;
engine::Sprite* Level7_pSprite = nullptr;
engine::Sprite* Level8_pSprite = nullptr;
engine::Sprite* Level9_pSprite = nullptr;
engine::Sprite* Level10_pSprite = nullptr;
engine::Sprite* Level11_pSprite = nullptr;
engine::Sprite* Level12_pSprite = nullptr;
engine::Sprite* Level13_pSprite = nullptr;
engine::Sprite* Level14_pSprite = nullptr;
engine::Sprite* Level15_pSprite = nullptr;
engine::Sprite* Level16_pSprite = nullptr;
engine::Sprite* Level17_pSprite = nullptr;
engine::Sprite* Level18_pSprite = nullptr;
engine::Sprite* Level19_pSprite = nullptr;
engine::Sprite* Level20_pSprite = nullptr;

// Level 1.
engine::ImageButton* Level1_photo1 = nullptr;
// While the level is not built the value is null, so a layout table takes the address instead, as
// layout::buttons does with &Level21_photo1. The pointer itself is of use only after that call.
engine::ImageButton* Level1_photo2 = nullptr;
engine::ImageButton* Level1_photo3 = nullptr;
// Photos 4 to 6 are plain sprites, unlike photos 1 to 3. Their addresses do not fit where an
// ImageButton** is wanted, as for the hide field of a colour area.
engine::Sprite* Level1_photo4 = nullptr;
engine::Sprite* Level1_photo5 = nullptr;
engine::Sprite* Level1_photo6 = nullptr;
// Separate flags, not a counter: setting the same flag twice changes nothing, so a repeated step
// could not count double.
Flag Level1_checkwin1 = 0;
Flag Level1_checkwin2 = 0;
Flag Level1_checkwin3 = 0;
// Level 2.
engine::ImageButton* Level2_photo1 = nullptr;
engine::ImageButton* Level2_photo2 = nullptr;
engine::ImageButton* Level2_photo3 = nullptr;
engine::ImageButton* Level2_photo4 = nullptr;
// The numbering jumps from 4 to 9. This level has no photos 5 to 8, so code must not step through
// the photos by number.
engine::ImageButton* Level2_photo9 = nullptr;
engine::ImageButton* Level2_photo10 = nullptr;
// Five check flags stand beside six buttons, and photos 9 and 10 have no flag of their own number.
// Do not derive the flag from the photo number.
Flag Level2_photoCheck1 = 0;
Flag Level2_photoCheck2 = 0;
Flag Level2_photoCheck3 = 0;
Flag Level2_photoCheck4 = 0;
Flag Level2_photoCheck5 = 0;
// Level 3.
engine::ImageButton* Level3_photo1 = nullptr;
engine::ImageButton* Level3_photo2 = nullptr;
engine::ImageButton* Level3_photo3 = nullptr;
engine::Sprite* Level3_photo4 = nullptr;
Flag Level3_checkwin = 0;
// Level 4.
engine::Menu* Level4_Menu_1 = nullptr;
// A menu is kept by name when it is needed after the build. Level 24 does so with Level24_Menu_1,
// which goes to blink::start and later to blink::stop.
engine::Menu* Level4_Menu_2 = nullptr;
engine::Menu* Level4_Menu_3 = nullptr;
engine::ImageButton* Level4_photo1 = nullptr;
engine::ImageButton* Level4_photo2 = nullptr;
engine::ImageButton* Level4_photo3 = nullptr;
// Second buttons for photos 1 to 3. In a palette row such as those of level 24, the plain button,
// its _1 twin and the colour flag of the same number stand together.
engine::ImageButton* Level4_photo1_1 = nullptr;
engine::ImageButton* Level4_photo2_1 = nullptr;
engine::ImageButton* Level4_photo3_1 = nullptr;
engine::ImageButton* Level4_photo4 = nullptr;
engine::ImageButton* Level4_photo5 = nullptr;
engine::ImageButton* Level4_photo6 = nullptr;
engine::ImageButton* Level4_photo7 = nullptr;
engine::ImageButton* Level4_photo8 = nullptr;
engine::ImageButton* Level4_photo9 = nullptr;
engine::ImageButton* Level4_photo10 = nullptr;
engine::ImageButton* Level4_photo11 = nullptr;
engine::ImageButton* Level4_photo12 = nullptr;
engine::ImageButton* Level4_photo13 = nullptr;
// Three blink buttons, as many as there are colour flags. In level 24 a button of this kind is a
// hotspot at the paint's position with the paint's callback.
engine::ImageButton* Level4_blink1 = nullptr;
engine::ImageButton* Level4_blink2 = nullptr;
engine::ImageButton* Level4_blink3 = nullptr;
Flag Level4_color1 = 0;
Flag Level4_color2 = 0;
Flag Level4_color3 = 0;
// Ten flags match the ten areas of photos 4 to 13 (13 - 4 + 1 = 10), so flag numbers do not equal
// photo numbers.
Flag Level4_checkwin1 = 0;
Flag Level4_checkwin2 = 0;
Flag Level4_checkwin3 = 0;
Flag Level4_checkwin4 = 0;
Flag Level4_checkwin5 = 0;
Flag Level4_checkwin6 = 0;
Flag Level4_checkwin7 = 0;
Flag Level4_checkwin8 = 0;
Flag Level4_checkwin9 = 0;
Flag Level4_checkwin10 = 0;
// Level 5.
engine::Menu* Level5_Menu1 = nullptr;
engine::Menu* Level5_Menu1_2 = nullptr;
engine::Menu* Level5_Menu2 = nullptr;
engine::ImageButton* Level5_photo1 = nullptr;
engine::ImageButton* Level5_photo2 = nullptr;
engine::ImageButton* Level5_photo3 = nullptr;
engine::ImageButton* Level5_photo4 = nullptr;
engine::ImageButton* Level5_photo5 = nullptr;
engine::ImageButton* Level5_photo6 = nullptr;
Flag Level5_checkwin = 0;
// Level 6.
engine::ImageButton* Level6_photo1 = nullptr;
engine::ImageButton* Level6_photo2 = nullptr;
engine::ImageButton* Level6_photo3 = nullptr;
engine::ImageButton* Level6_photo4 = nullptr;
engine::Sprite* Level6_photo5 = nullptr;
Flag Level6_checkwin = 0;
// Level 7.
engine::ImageButton* Level7_photo1 = nullptr;
engine::ImageButton* Level7_photo2 = nullptr;
engine::ImageButton* Level7_photo3 = nullptr;
engine::ImageButton* Level7_photo4 = nullptr;
engine::ImageButton* Level7_photo5 = nullptr;
engine::ImageButton* Level7_photo6 = nullptr;
// A second set, one for each of photos 1 to 6. The two nodes of a pair can exist at the same time,
// so they need a pointer each.
engine::ImageButton* Level7_photo1_1 = nullptr;
engine::ImageButton* Level7_photo2_1 = nullptr;
engine::ImageButton* Level7_photo3_1 = nullptr;
engine::ImageButton* Level7_photo4_1 = nullptr;
engine::ImageButton* Level7_photo5_1 = nullptr;
engine::ImageButton* Level7_photo6_1 = nullptr;
Flag Level7_photoCheck1 = 0;
Flag Level7_photoCheck2 = 0;
Flag Level7_photoCheck3 = 0;
Flag Level7_photoCheck4 = 0;
Flag Level7_photoCheck5 = 0;
Flag Level7_photoCheck6 = 0;
// Three win flags against six photos and six check flags, so the number of a win flag is not the
// number of a photo.
Flag Level7_checkwin1 = 0;
Flag Level7_checkwin2 = 0;
Flag Level7_checkwin3 = 0;
// Level 8.
engine::ImageButton* Level8_photo1 = nullptr;
engine::ImageButton* Level8_photo2 = nullptr;
engine::ImageButton* Level8_photo3 = nullptr;
engine::ImageButton* Level8_photo4 = nullptr;
engine::ImageButton* Level8_photo5 = nullptr;
engine::ImageButton* Level8_photo6 = nullptr;
Flag Level8_checkwin1 = 0;
Flag Level8_checkwin2 = 0;
// Level 9.
engine::ImageButton* Level9_photo1 = nullptr;
engine::ImageButton* Level9_photo2 = nullptr;
engine::ImageButton* Level9_photo3 = nullptr;
engine::ImageButton* Level9_photo4 = nullptr;
// Two flags for four photos; here too the flag number does not name a photo.
Flag Level9_Check1 = 0;
Flag Level9_Check2 = 0;
// Level 10.
engine::Menu* Level10_Menu = nullptr;
engine::Menu* Level10_Menu2 = nullptr;
engine::ImageButton* Level10_photo1 = nullptr;
engine::ImageButton* Level10_photo2 = nullptr;
engine::ImageButton* Level10_photo1_1 = nullptr;
engine::ImageButton* Level10_photo2_1 = nullptr;
engine::ImageButton* Level10_photo3 = nullptr;
engine::ImageButton* Level10_photo4 = nullptr;
engine::ImageButton* Level10_photo5 = nullptr;
engine::ImageButton* Level10_photo6 = nullptr;
engine::ImageButton* Level10_photo7 = nullptr;
engine::ImageButton* Level10_photo8 = nullptr;
engine::ImageButton* Level10_photo9 = nullptr;
engine::ImageButton* Level10_photo10 = nullptr;
engine::ImageButton* Level10_photo11 = nullptr;
engine::ImageButton* Level10_photo12 = nullptr;
engine::ImageButton* Level10_photo13 = nullptr;
engine::ImageButton* Level10_photo14 = nullptr;
engine::ImageButton* Level10_blink1 = nullptr;
engine::ImageButton* Level10_blink2 = nullptr;
Flag Level10_Color1 = 0;
Flag Level10_Color2 = 0;
// Two flags are enough although the buttons run up to photo 14, because only photos 8 and 13 are
// blanks to colour.
Flag Level10_checkwin1 = 0;
Flag Level10_checkwin2 = 0;

// Level 11.
engine::ImageButton* Level11_photo1 = nullptr;
engine::ImageButton* Level11_photo2 = nullptr;
engine::ImageButton* Level11_photo3 = nullptr;
engine::ImageButton* Level11_photo4 = nullptr;
engine::ImageButton* Level11_photo5 = nullptr;
engine::ImageButton* Level11_photo6 = nullptr;
// An image button in spite of the bg in its name, so it can stand in a button table with a
// callback. Level 14 has one as well.
engine::ImageButton* Level11_bg_2 = nullptr;
Flag Level11_checkwin1 = 0;
Flag Level11_checkwin2 = 0;

// Level 12.
engine::Sprite* Level12_photo5 = nullptr;
engine::ImageButton* Level12_photo1 = nullptr;
engine::ImageButton* Level12_photo2 = nullptr;
engine::ImageButton* Level12_photo3 = nullptr;
engine::ImageButton* Level12_photo4 = nullptr;
Flag Level12_checkwin1 = 0;
Flag Level12_checkwin2 = 0;

// Level 13.
engine::Menu* Level13_Menu_1 = nullptr;
engine::Menu* Level13_Menu_2 = nullptr;
engine::ImageButton* Level13_photo1 = nullptr;
engine::ImageButton* Level13_photo2 = nullptr;
engine::ImageButton* Level13_photo3 = nullptr;
engine::ImageButton* Level13_photo4 = nullptr;
engine::ImageButton* Level13_photo5 = nullptr;
engine::ImageButton* Level13_photo6 = nullptr;
// The first flag of the pair carries no number: there is no Level13_checkwin1.
Flag Level13_checkwin = 0;
Flag Level13_checkwin2 = 0;

// Level 14.
engine::ImageButton* Level14_photo1 = nullptr;
engine::ImageButton* Level14_photo2 = nullptr;
engine::ImageButton* Level14_photo3 = nullptr;
engine::ImageButton* Level14_photo4 = nullptr;
engine::ImageButton* Level14_bg_2 = nullptr;
Flag Level14_checkwin1 = 0;
Flag Level14_checkwin2 = 0;

// Level 15.
engine::Sprite* Level15_photo1 = nullptr;
engine::Sprite* Level15_photo2 = nullptr;
engine::Sprite* Level15_photo3 = nullptr;
engine::Sprite* Level15_photo4 = nullptr;
engine::Sprite* Level15_photo5 = nullptr;
engine::Sprite* Level15_photo6 = nullptr;
engine::Sprite* Level15_photo7 = nullptr;
// Photos 3 to 7 have a moving flag, photos 1 and 2 a win flag, and no photo has both. Level 26
// uses the same split: the moving flag bears the piece's number, the win flag the target's.
Flag Level15_photo3_moving = 0;
Flag Level15_photo4_moving = 0;
Flag Level15_photo5_moving = 0;
Flag Level15_photo6_moving = 0;
Flag Level15_photo7_moving = 0;
Flag Level15_photo1_win = 0;
Flag Level15_photo2_win = 0;
Flag Level15_win = 0;

// Level 16.
engine::ImageButton* Level16_photo1 = nullptr;
engine::ImageButton* Level16_photo2 = nullptr;
engine::ImageButton* Level16_photo3 = nullptr;
engine::ImageButton* Level16_photo4 = nullptr;
Flag Level16_checkwin1 = 0;
Flag Level16_checkwin2 = 0;

// Level 17.
engine::ImageButton* Level17_photo1 = nullptr;
engine::ImageButton* Level17_photo2 = nullptr;
engine::ImageButton* Level17_photo3 = nullptr;
engine::ImageButton* Level17_photo4 = nullptr;
engine::ImageButton* Level17_photo1_1 = nullptr;
engine::ImageButton* Level17_photo2_1 = nullptr;
engine::ImageButton* Level17_photo3_1 = nullptr;
engine::ImageButton* Level17_photo4_1 = nullptr;
Flag Level17_Check1 = 0;
Flag Level17_Check2 = 0;
Flag Level17_Check3 = 0;
Flag Level17_Check4 = 0;
Flag Level17_checkwin1 = 0;
Flag Level17_checkwin2 = 0;

// Level 18.
engine::Sprite* Level18_photo1 = nullptr;
engine::Sprite* Level18_photo2 = nullptr;
engine::Sprite* Level18_photo3 = nullptr;
engine::Sprite* Level18_photo4 = nullptr;
// Moving flags begin at photo 2 here and at photo 3 in level 15, since the lower numbers carry the
// win flags.
Flag Level18_photo2_moving = 0;
Flag Level18_photo3_moving = 0;
Flag Level18_photo4_moving = 0;
Flag Level18_photo1_win = 0;
Flag Level18_win = 0;

// Level 19.
engine::ImageButton* photo1 = nullptr;
// Without a level prefix these names are easy to collide with: a second global photo2 would clash
// at link time, and a local of that name would hide this one without an error.
engine::ImageButton* photo2 = nullptr;
engine::ImageButton* photo3 = nullptr;
engine::ImageButton* photo4 = nullptr;
engine::ImageButton* photo5 = nullptr;
engine::ImageButton* photo6 = nullptr;
engine::ImageButton* photo1_1 = nullptr;
engine::ImageButton* photo2_1 = nullptr;
engine::ImageButton* photo3_1 = nullptr;
engine::ImageButton* photo4_1 = nullptr;
engine::ImageButton* photo5_1 = nullptr;
engine::ImageButton* photo6_1 = nullptr;
// One flag per photo, so code can tell which photos are marked, not only how many.
Flag photo1Clicked = 0;
Flag photo2Clicked = 0;
Flag photo3Clicked = 0;
Flag photo4Clicked = 0;
Flag photo5Clicked = 0;
Flag photo6Clicked = 0;
Flag Level19_checkwin1 = 0;
Flag Level19_checkwin2 = 0;
Flag Level19_checkwin3 = 0;

// Level 20.
engine::ImageButton* Level20_photo1 = nullptr;
engine::ImageButton* Level20_photo2 = nullptr;
engine::ImageButton* Level20_photo3 = nullptr;
engine::ImageButton* Level20_photo4 = nullptr;
// To add a global, define it in its level's group with a starting value, and declare it in the
// header without one.
Flag Level20_checkwin1 = 0;
Flag Level20_checkwin2 = 0;
