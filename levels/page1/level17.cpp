// Level 17: line matching, plain variant: two pairs, left column against right column. Its lines
// grow to a factor of the window's height scale, not its width scale.
#include "levels/page1/page1_globals.h"
#include "mechanics/line_matching.h"

namespace {

// Photo K at places[K - 1], pair M with its line at pairs[M - 1].
const lines::Params kTable = [] {
    // The table is filled in a lambda because one setting has to change after lines::table has
    // returned, while kTable itself stays const. Pair 1 joins photo 1 at (230, 260) to photo 4 at
    // (630, 100), and pair 2 joins photo 2 at (230, 80) to photo 3 at (630, 280).
    lines::Params m =
        lines::table(17, lines::Variant::Plain, {{230, 260}, {230, 80}, {630, 280}, {630, 100}},
                     {{1, 4, "Level17_Line1.png", 480, 200, 0.5f}, {2, 3, "Level17_Line2.png", 480, 170, 0.5f}});
    m.axis = lines::Axis::Height;
    return m;
}();

// Position is what ties this board to kTable: entry K of the photo, highlight, check and callback
// rows goes with places[K - 1], and the two checkwin flags follow the order of the pairs. Reorder
// one row and the others must follow.
const lines::Board kBoard = {
    {&Level17_photo1, &Level17_photo2, &Level17_photo3, &Level17_photo4},
    {&Level17_photo1_1, &Level17_photo2_1, &Level17_photo3_1, &Level17_photo4_1},
    {&Level17_Check1, &Level17_Check2, &Level17_Check3, &Level17_Check4},
    {&Level17_checkwin1, &Level17_checkwin2},
    {},
    &Level17_pSprite,
    {&HelloWorld::Level17_photo1CallBack, &HelloWorld::Level17_photo2CallBack, &HelloWorld::Level17_photo3CallBack,
     &HelloWorld::Level17_photo4CallBack},
    {&HelloWorld::Level17_win_effect1, &HelloWorld::Level17_win_effect2, &HelloWorld::Level17_win_effect3,
     &HelloWorld::Level17_win_effect4},
    &HelloWorld::Level17_win,
};
// Stands below kTable and kBoard because objects in one source file are initialised in the order
// they are defined, and this one takes both.
const lines::Registration registered{kTable, kBoard};

}  // namespace

void HelloWorld::Level17() { lines::build(this, kTable, kBoard, {1.0, 750, 435}); }

void HelloWorld::Level17_photo1CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 1); }
void HelloWorld::Level17_photo2CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 2); }
void HelloWorld::Level17_photo3CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 3); }
void HelloWorld::Level17_photo4CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 4); }
// The number runs to 4 although there are two pairs, so it counts photos, as in the tap callbacks,
// and not pairs.
void HelloWorld::Level17_win_effect1(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 1); }
void HelloWorld::Level17_win_effect2(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 2); }
void HelloWorld::Level17_win_effect3(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 3); }
void HelloWorld::Level17_win_effect4(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 4); }

void HelloWorld::Level17_win() { lines::win(this, kTable, kBoard); }
