// Level 29: line matching, keeping variant: two pairs, left column against right column; both
// lines are centred on the same point and grow to different scales.
#include "levels/page2/page2_globals.h"
#include "mechanics/line_matching.h"

namespace {

// Photo K at places[K - 1], pair M with its line at pairs[M - 1].
const lines::Params kTable =
    lines::table(29, lines::Variant::Keeping, {{180, 280}, {180, 110}, {640, 280}, {640, 90}},
                 {{1, 4, "Level29_Line1.png", 400, 180, 0.6f}, {2, 3, "Level29_Line2.png", 400, 180, 0.65f}});

// The lists run parallel to kTable: entry K - 1 of the photo, _1, Check and callback lists belongs
// to photo K, so none of them can be reordered alone. Photo 4, for example, stands at 640, 90,
// uses Level29_Check4 and is joined to photo 1 by the first pair. The checkwin flags are two, like
// the pairs.
const lines::Board kBoard = {
    {&Level29_photo1, &Level29_photo2, &Level29_photo3, &Level29_photo4},
    {&Level29_photo1_1, &Level29_photo2_1, &Level29_photo3_1, &Level29_photo4_1},
    {&Level29_Check1, &Level29_Check2, &Level29_Check3, &Level29_Check4},
    {&Level29_checkwin1, &Level29_checkwin2},
    {},
    &Level29_pSprite,
    {&HelloWorld::Level29_photo1CallBack, &HelloWorld::Level29_photo2CallBack, &HelloWorld::Level29_photo3CallBack,
     &HelloWorld::Level29_photo4CallBack},
    {&HelloWorld::Level29_win_effect1, &HelloWorld::Level29_win_effect2, &HelloWorld::Level29_win_effect3,
     &HelloWorld::Level29_win_effect4},
    &HelloWorld::Level29_win,
};
// Objects at namespace scope in one file are initialised from top to bottom, so kTable and kBoard
// are complete when this constructor receives them.
const lines::Registration registered{kTable, kBoard};

}  // namespace

void HelloWorld::Level29() { lines::build(this, kTable, kBoard, {0.9, 747, 440}); }

// The board holds plain member pointers, which carry no number, so each photo has its own function
// that supplies its number, counted from 1.
void HelloWorld::Level29_photo1CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 1); }
void HelloWorld::Level29_photo2CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 2); }
void HelloWorld::Level29_photo3CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 3); }
void HelloWorld::Level29_photo4CallBack(engine::Node*) { lines::tap(this, kTable, kBoard, 4); }
// These go up to 4 although there are only two pairs: there is one for each photo.
void HelloWorld::Level29_win_effect1(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 1); }
void HelloWorld::Level29_win_effect2(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 2); }
void HelloWorld::Level29_win_effect3(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 3); }
void HelloWorld::Level29_win_effect4(engine::Node*) { lines::lineGrown(this, kTable, kBoard, 4); }

void HelloWorld::Level29_win() { lines::win(this, kTable, kBoard); }
