// Level 37: line matching, keeping variant: three pairs, left column against right column.
// Pairs 1 and 2 share one line picture at two heights.
#include "levels/page2/page2_globals.h"
#include "mechanics/line_matching.h"

namespace {

// Photo K at places[K - 1], pair M with its line at pairs[M - 1].
const lines::Params kTable =
    lines::table(37, lines::Variant::Keeping, {{140, 290}, {140, 180}, {140, 70}, {660, 290}, {660, 180}, {660, 70}},
                 {{1, 5, "Level37_Line1.png", 400, 230, 0.7f},
                  {2, 6, "Level37_Line1.png", 400, 120, 0.7f},
                  {3, 4, "Level37_Line2.png", 400, 165, 0.7f}});

// Selection flags are the CheckWin globals here, completion flags the check globals.
const lines::Board kBoard = {
    {&Level37_photo1, &Level37_photo2, &Level37_photo3, &Level37_photo4, &Level37_photo5, &Level37_photo6},
    {&Level37_photo1_1, &Level37_photo2_1, &Level37_photo3_1, &Level37_photo4_1, &Level37_photo5_1, &Level37_photo6_1},
    {&Level37_CheckWin1, &Level37_CheckWin2, &Level37_CheckWin3, &Level37_CheckWin4, &Level37_CheckWin5,
     &Level37_CheckWin6},
    {&Level37_check1, &Level37_check2, &Level37_check3},
    {},
    &Level37_pSprite,
    {&HelloWorld::Level37_photo1CallBack, &HelloWorld::Level37_photo2CallBack, &HelloWorld::Level37_photo3CallBack,
     &HelloWorld::Level37_photo4CallBack, &HelloWorld::Level37_photo5CallBack, &HelloWorld::Level37_photo6CallBack},
    {&HelloWorld::Level37_win_effect1, &HelloWorld::Level37_win_effect2, &HelloWorld::Level37_win_effect3,
     &HelloWorld::Level37_win_effect4, &HelloWorld::Level37_win_effect5, &HelloWorld::Level37_win_effect6},
    &HelloWorld::Level37_win,
};
// The names kTable, kBoard and registered are used in other level files as well; the unnamed
// namespace keeps them from clashing when the program is linked.
const lines::Registration registered{kTable, kBoard};

}  // namespace

// The last argument holds the scale and place of the back button, the same three values that other
// levels hand to level::backButton.
void HelloWorld::Level37() { lines::build(this, kTable, kBoard, {0.9, 747, 440}); }

// The number is the photo's, counted from 1 down the left column and then down the right. Photo 4
// is therefore places[3], at 660, 290, the top right one, and its partner in the third pair is
// photo 3 at the bottom left. A wrong number here would make a tap act for another photo.
void HelloWorld::Level37_photo1CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 1); }
void HelloWorld::Level37_photo2CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 2); }
void HelloWorld::Level37_photo3CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 3); }
void HelloWorld::Level37_photo4CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 4); }
void HelloWorld::Level37_photo5CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 5); }
void HelloWorld::Level37_photo6CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 6); }
// The numbers again count photos, 1 to 6, not the three pairs, and the order must match the effect
// list in kBoard. Each function passes on the same table and board as the taps do, so both work on
// the same flags.
void HelloWorld::Level37_win_effect1(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 1); }
void HelloWorld::Level37_win_effect2(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 2); }
void HelloWorld::Level37_win_effect3(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 3); }
void HelloWorld::Level37_win_effect4(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 4); }
void HelloWorld::Level37_win_effect5(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 5); }
void HelloWorld::Level37_win_effect6(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 6); }

// A member function of its own is needed because kBoard stores its address as the last entry.
void HelloWorld::Level37_win() { lines::win(this, kTable, kBoard); }
