// Level 7: line matching, plain variant: three pairs, left column against right column.
#include "levels/page1/page1_globals.h"
#include "mechanics/line_matching.h"

namespace {

// Photo K at places[K - 1], pair M with its line at pairs[M - 1].
const lines::Params kTable = [] {
    // Pairs 2 and 3 can share one line picture because both rise by 130 over a width of 400: photo
    // 2 at (200, 190) to photo 4 at (600, 320), and photo 3 at (200, 60) to photo 5 at (600, 190).
    // Pair 1 falls by 260, from (200, 320) to (600, 60), and has its own picture.
    lines::Params m =
        lines::table(7, lines::Variant::Plain, {{200, 320}, {200, 190}, {200, 60}, {600, 320}, {600, 190}, {600, 60}},
                     {{1, 6, "Level7_Line3.png", 400, 200, 0.7f},
                      {2, 4, "Level7_Line4.png", 400, 240, 0.7f},
                      {3, 5, "Level7_Line4.png", 400, 130, 0.7f}});
    // These three settings differ from what lines::table is asked for, so they are written before
    // the lambda returns. After that kTable is const and can't be adjusted.
    m.matchGuard = false;
    m.stopEffectsOnWin = false;
    m.firstPark = {4000, 4000};
    return m;
}();

// Rows are matched to kTable by position: entry K belongs to photo K, and the three checkwin flags
// stand in the order of the pairs. Photo 6 is thus the sixth entry throughout and the partner of
// photo 1.
const lines::Board kBoard = {
    {&Level7_photo1, &Level7_photo2, &Level7_photo3, &Level7_photo4, &Level7_photo5, &Level7_photo6},
    {&Level7_photo1_1, &Level7_photo2_1, &Level7_photo3_1, &Level7_photo4_1, &Level7_photo5_1, &Level7_photo6_1},
    {&Level7_photoCheck1, &Level7_photoCheck2, &Level7_photoCheck3, &Level7_photoCheck4, &Level7_photoCheck5,
     &Level7_photoCheck6},
    {&Level7_checkwin1, &Level7_checkwin2, &Level7_checkwin3},
    {},
    &Level7_pSprite,
    {&HelloWorld::Level7_photo1CallBack, &HelloWorld::Level7_photo2CallBack, &HelloWorld::Level7_photo3CallBack,
     &HelloWorld::Level7_photo4CallBack, &HelloWorld::Level7_photo5CallBack, &HelloWorld::Level7_photo6CallBack},
    {&HelloWorld::Level7_win_effect1, &HelloWorld::Level7_win_effect2, &HelloWorld::Level7_win_effect3,
     &HelloWorld::Level7_win_effect4, &HelloWorld::Level7_win_effect5, &HelloWorld::Level7_win_effect6},
    &HelloWorld::Level7_win,
};
// Takes both tables and is therefore defined last, after they have been initialised.
const lines::Registration registered{kTable, kBoard};

}  // namespace

// Builds from the same tables that the callbacks below use, so the places on screen and the pairs
// being judged come from one source.
void HelloWorld::Level7() { lines::build(this, kTable, kBoard, {1.0, 50, 435}); }

// Passes the photo number counted from 1, which has to equal the callback's position in kBoard.
void HelloWorld::Level7_photo1CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 1); }
void HelloWorld::Level7_photo2CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 2); }
void HelloWorld::Level7_photo3CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 3); }
void HelloWorld::Level7_photo4CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 4); }
void HelloWorld::Level7_photo5CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 5); }
void HelloWorld::Level7_photo6CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 6); }
// Counts by photo up to 6, not by pair up to 3, since either photo of a pair may have the number
// that is passed.
void HelloWorld::Level7_win_effect1(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 1); }
void HelloWorld::Level7_win_effect2(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 2); }
void HelloWorld::Level7_win_effect3(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 3); }
void HelloWorld::Level7_win_effect4(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 4); }
void HelloWorld::Level7_win_effect5(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 5); }
void HelloWorld::Level7_win_effect6(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 6); }

void HelloWorld::Level7_win() { lines::win(this, kTable, kBoard); }
