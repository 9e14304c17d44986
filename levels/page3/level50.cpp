// Level 50: line matching, keeping variant: three pairs, upper row against lower row. The lines
// of pairs 1 and 2 cross at one point, each its own picture.
#include "levels/page3/page3_globals.h"
#include "mechanics/line_matching.h"

namespace {

// Photo K at places[K - 1], pair M with its line at pairs[M - 1].
const lines::Params kTable =
    lines::table(50, lines::Variant::Keeping, {{200, 300}, {400, 300}, {600, 300}, {200, 70}, {400, 70}, {600, 70}},
                 {{1, 5, "Level50_Line.png", 310, 180, 0.5f},
                  {2, 4, "Level50_Line3.png", 310, 180, 0.5f},
                  {3, 6, "Level50_Line2.png", 600, 180, 0.5f}});

// The groups with photos and checks hold addresses of globals, which exist before Level50 has
// built anything. Their order carries the numbering: in the groups of six, entry K - 1 goes with
// number K.
const lines::Board kBoard = {
    {&Level50_photo1, &Level50_photo2, &Level50_photo3, &Level50_photo4, &Level50_photo5, &Level50_photo6},
    {&Level50_photo1_1, &Level50_photo2_1, &Level50_photo3_1, &Level50_photo4_1, &Level50_photo5_1, &Level50_photo6_1},
    {&Level50_Check1, &Level50_Check2, &Level50_Check3, &Level50_Check4, &Level50_Check5, &Level50_Check6},
    {&Level50_checkwin1, &Level50_checkwin2, &Level50_checkwin3},
    {},
    &Level50_pSprite,
    {&HelloWorld::Level50_photo1CallBack, &HelloWorld::Level50_photo2CallBack, &HelloWorld::Level50_photo3CallBack,
     &HelloWorld::Level50_photo4CallBack, &HelloWorld::Level50_photo5CallBack, &HelloWorld::Level50_photo6CallBack},
    {&HelloWorld::Level50_win_effect1, &HelloWorld::Level50_win_effect2, &HelloWorld::Level50_win_effect3,
     &HelloWorld::Level50_win_effect4, &HelloWorld::Level50_win_effect5, &HelloWorld::Level50_win_effect6},
    &HelloWorld::Level50_win,
};
// Both constants have to be declared above this line, as initialisation runs from top to bottom
// within a file.
const lines::Registration registered{kTable, kBoard};

}  // namespace

// Build, taps, line ends and the win step must be given the same two constants, since the photo
// numbers below have their meaning only through the order of those tables.
void HelloWorld::Level50() { lines::build(this, kTable, kBoard, {0.9, 750, 440}); }

// Photo 1 at 200, 300 belongs to photo 5 at 400, 70, while photo 2 at 400, 300 belongs to photo 4
// at 200, 70; that is why their lines cross. Photo 3 stands directly above its partner, photo 6.
void HelloWorld::Level50_photo1CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 1); }
void HelloWorld::Level50_photo2CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 2); }
void HelloWorld::Level50_photo3CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 3); }
void HelloWorld::Level50_photo4CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 4); }
void HelloWorld::Level50_photo5CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 5); }
void HelloWorld::Level50_photo6CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 6); }
// Sits at place 1 in the board's list of six effects; the number here has to follow if that list
// is reordered.
void HelloWorld::Level50_win_effect1(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 1); }
void HelloWorld::Level50_win_effect2(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 2); }
void HelloWorld::Level50_win_effect3(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 3); }
void HelloWorld::Level50_win_effect4(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 4); }
void HelloWorld::Level50_win_effect5(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 5); }
void HelloWorld::Level50_win_effect6(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 6); }

void HelloWorld::Level50_win() { lines::win(this, kTable, kBoard); }
