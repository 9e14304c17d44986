// Level 19: line matching, plain variant: three pairs, upper row against lower row. Its photos
// live in the level-free globals photo1 … photo6 and their highlights and selection flags.
#include "levels/page1/page1_globals.h"
#include "mechanics/line_matching.h"

namespace {

// Photo K at places[K - 1], pair M with its line at pairs[M - 1].
const lines::Params kTable =
    lines::table(19, lines::Variant::Plain, {{400, 260}, {145, 260}, {660, 260}, {660, 60}, {140, 60}, {410, 60}},
                 {{1, 4, "Level19_Line2.png", 530, 140, 0.6f},
                  {2, 5, "Level19_Line1.png", 140, 140, 0.6f},
                  {3, 6, "Level19_Line3.png", 530, 140, 0.6f}});

// The rows hold addresses of globals, so the board can be set up at startup, before a photo
// exists, and the values are looked up later. Entry K matches places[K - 1] in kTable. Pair 1
// therefore joins photo1 at (400, 260) to photo4 at (660, 60), with its line at x 530, halfway
// between 400 and 660.
const lines::Board kBoard = {
    {&photo1, &photo2, &photo3, &photo4, &photo5, &photo6},
    {&photo1_1, &photo2_1, &photo3_1, &photo4_1, &photo5_1, &photo6_1},
    {&photo1Clicked, &photo2Clicked, &photo3Clicked, &photo4Clicked, &photo5Clicked, &photo6Clicked},
    {&Level19_checkwin1, &Level19_checkwin2, &Level19_checkwin3},
    {},
    &Level19_pSprite,
    {&HelloWorld::Level19_photo1CallBack, &HelloWorld::Level19_photo2CallBack, &HelloWorld::Level19_photo3CallBack,
     &HelloWorld::Level19_photo4CallBack, &HelloWorld::Level19_photo5CallBack, &HelloWorld::Level19_photo6CallBack},
    {&HelloWorld::Level19_win_effect1, &HelloWorld::Level19_win_effect2, &HelloWorld::Level19_win_effect3,
     &HelloWorld::Level19_win_effect4, &HelloWorld::Level19_win_effect5, &HelloWorld::Level19_win_effect6},
    &HelloWorld::Level19_win,
};
// Must stay after both tables, which are initialised in order of definition and have to be
// complete when they are handed over here.
const lines::Registration registered{kTable, kBoard};

}  // namespace

// The same kTable and kBoard go to build, tap, lineGrown and win, so one change to a table reaches
// all stages of the level.
void HelloWorld::Level19() { lines::build(this, kTable, kBoard, {0.9, 745, 440}); }

// Photo numbers start at 1. The callback listed at position K of the board has to pass K, or a tap
// would be credited to another photo.
void HelloWorld::Level19_photo1CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 1); }
void HelloWorld::Level19_photo2CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 2); }
void HelloWorld::Level19_photo3CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 3); }
void HelloWorld::Level19_photo4CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 4); }
void HelloWorld::Level19_photo5CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 5); }
void HelloWorld::Level19_photo6CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 6); }
// Six effects serve three pairs: the number is that of a photo, 1 to 6, so both photos of a pair
// have an entry of their own.
void HelloWorld::Level19_win_effect1(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 1); }
void HelloWorld::Level19_win_effect2(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 2); }
void HelloWorld::Level19_win_effect3(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 3); }
void HelloWorld::Level19_win_effect4(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 4); }
void HelloWorld::Level19_win_effect5(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 5); }
void HelloWorld::Level19_win_effect6(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 6); }

// Tests no flag here; the three checkwin flags reach lines::win through the board.
void HelloWorld::Level19_win() { lines::win(this, kTable, kBoard); }
