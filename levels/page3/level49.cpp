// Level 49: line matching, keeping variant: three pairs, left column against right column. A
// done pair can be matched again and grows one more line over the first; pairs 1 and 2 share
// one line picture at two heights.
#include "levels/page3/page3_globals.h"
#include "mechanics/line_matching.h"

namespace {

// Photo K at places[K - 1], pair M with its line at pairs[M - 1].
const lines::Params kTable = [] {
    // Pair 1 joins photo 1 at 220, 320 with photo 5 at 640, 200; its line is placed at height 260,
    // halfway between the two. Pair 2 is the same arrangement 120 lower, so it can reuse the
    // picture at height 140.
    lines::Params m = lines::table(49, lines::Variant::Keeping,
                                   {{220, 320}, {220, 200}, {220, 80}, {640, 320}, {640, 200}, {640, 80}},
                                   {{1, 5, "Level49_Line.png", 490, 260, 0.6f},
                                    {2, 6, "Level49_Line.png", 490, 140, 0.6f},
                                    {3, 4, "Level49_Line2.png", 490, 195, 0.6f}});
    // The one setting changed from what lines::table returns, done here while the copy is not yet
    // const.
    m.matchGuard = false;
    return m;
}();

// The groups are matched to the fields by position, so the empty braces have to stay: level 53
// puts its cloud buttons there, and this table sets no middles. Addresses of the globals are
// stored, so the board can be set up before any button exists.
const lines::Board kBoard = {
    {&Level49_photo1, &Level49_photo2, &Level49_photo3, &Level49_photo4, &Level49_photo5, &Level49_photo6},
    {&Level49_photo1_1, &Level49_photo2_1, &Level49_photo3_1, &Level49_photo4_1, &Level49_photo5_1, &Level49_photo6_1},
    {&Level49_Check1, &Level49_Check2, &Level49_Check3, &Level49_Check4, &Level49_Check5, &Level49_Check6},
    {&Level49_checkwin1, &Level49_checkwin2, &Level49_checkwin3},
    {},
    &Level49_pSprite,
    {&HelloWorld::Level49_photo1CallBack, &HelloWorld::Level49_photo2CallBack, &HelloWorld::Level49_photo3CallBack,
     &HelloWorld::Level49_photo4CallBack, &HelloWorld::Level49_photo5CallBack, &HelloWorld::Level49_photo6CallBack},
    {&HelloWorld::Level49_win_effect1, &HelloWorld::Level49_win_effect2, &HelloWorld::Level49_win_effect3,
     &HelloWorld::Level49_win_effect4, &HelloWorld::Level49_win_effect5, &HelloWorld::Level49_win_effect6},
    &HelloWorld::Level49_win,
};
const lines::Registration registered{kTable, kBoard};

}  // namespace

void HelloWorld::Level49() { lines::build(this, kTable, kBoard, {0.9, 750, 440}); }

// The number is the photo's, counted from 1 as in kTable: 1 and 5 form a pair, as do 2 and 6, and
// 3 and 4.
void HelloWorld::Level49_photo1CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 1); }
void HelloWorld::Level49_photo2CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 2); }
void HelloWorld::Level49_photo3CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 3); }
void HelloWorld::Level49_photo4CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 4); }
void HelloWorld::Level49_photo5CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 5); }
void HelloWorld::Level49_photo6CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 6); }
// There are six of these for three pairs, so the number passed on is not a pair number; it is the
// method's place in the board's list, counted from 1.
void HelloWorld::Level49_win_effect1(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 1); }
void HelloWorld::Level49_win_effect2(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 2); }
void HelloWorld::Level49_win_effect3(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 3); }
void HelloWorld::Level49_win_effect4(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 4); }
void HelloWorld::Level49_win_effect5(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 5); }
void HelloWorld::Level49_win_effect6(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 6); }

void HelloWorld::Level49_win() { lines::win(this, kTable, kBoard); }
