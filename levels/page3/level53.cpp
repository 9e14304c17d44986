// Level 53: line matching, keeping variant: three animals on the left, what each likes on the
// right. Three clouds lie over the treasure between the columns; each match blows its own cloud
// away, so the treasure shows when the last line has grown.
#include "levels/page3/page3_globals.h"
#include "mechanics/line_matching.h"

namespace {

// Photo K at places[K - 1], pair M with its line and its cloud at pairs[M - 1] and middles[M - 1].
// The clouds go in by number, so the grey cloud of pair 2 lies on top of the others.
const lines::Params kTable = [] {
    lines::Params m = lines::table(53, lines::Variant::Keeping,
                                   {{120, 320}, {120, 200}, {120, 80}, {680, 340}, {680, 200}, {680, 80}},
                                   {{1, 5, "Level53_Line.png", 400, 240, 0.7f},
                                    {2, 6, "Level53_Line.png", 400, 150, 0.7f},
                                    {3, 4, "Level53_Line2.png", 380, 200, 0.7f}});
    m.middles = {{7, "Level53_7.png", 420, 210}, {9, "Level53_9.png", 420, 200}, {8, "Level53_8.png", 420, 200}};
    return m;
}();

const lines::Board kBoard = {
    {&Level53_photo1, &Level53_photo2, &Level53_photo3, &Level53_photo4, &Level53_photo5, &Level53_photo6},
    {&Level53_photo1_1, &Level53_photo2_1, &Level53_photo3_1, &Level53_photo4_1, &Level53_photo5_1, &Level53_photo6_1},
    {&Level53_Check1, &Level53_Check2, &Level53_Check3, &Level53_Check4, &Level53_Check5, &Level53_Check6},
    {&Level53_checkwin1, &Level53_checkwin2, &Level53_checkwin3},
    {&Level53_photo7, &Level53_photo9, &Level53_photo8},
    &Level53_pSprite,
    {&HelloWorld::Level53_photo1CallBack, &HelloWorld::Level53_photo2CallBack, &HelloWorld::Level53_photo3CallBack,
     &HelloWorld::Level53_photo4CallBack, &HelloWorld::Level53_photo5CallBack, &HelloWorld::Level53_photo6CallBack},
    {&HelloWorld::Level53_win_effect1, &HelloWorld::Level53_win_effect2, &HelloWorld::Level53_win_effect3,
     &HelloWorld::Level53_win_effect4, &HelloWorld::Level53_win_effect5, &HelloWorld::Level53_win_effect6},
    &HelloWorld::Level53_win,
};
const lines::Registration registered{kTable, kBoard};

}  // namespace

void HelloWorld::Level53() { lines::build(this, kTable, kBoard, {1.0, 750, 435}); }

void HelloWorld::Level53_photo1CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 1); }
void HelloWorld::Level53_photo2CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 2); }
void HelloWorld::Level53_photo3CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 3); }
void HelloWorld::Level53_photo4CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 4); }
void HelloWorld::Level53_photo5CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 5); }
void HelloWorld::Level53_photo6CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 6); }
void HelloWorld::Level53_win_effect1(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 1); }
void HelloWorld::Level53_win_effect2(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 2); }
void HelloWorld::Level53_win_effect3(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 3); }
void HelloWorld::Level53_win_effect4(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 4); }
void HelloWorld::Level53_win_effect5(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 5); }
void HelloWorld::Level53_win_effect6(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 6); }

void HelloWorld::Level53_win() { lines::win(this, kTable, kBoard); }
