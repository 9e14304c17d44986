// Level 49: line matching, keeping variant: three pairs, left column against right column. A
// done pair can be matched again and grows one more line over the first; pairs 1 and 2 share
// one line picture at two heights.
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"
#include "mechanics/line_matching.h"

namespace {

// Photo K at places[K - 1], pair M with its line at pairs[M - 1].
const lines::Params kTable = [] {
    lines::Params m = lines::table(49, lines::Variant::Keeping,
                                   {{220, 320}, {220, 200}, {220, 80}, {640, 320}, {640, 200}, {640, 80}},
                                   {{1, 5, "Level49_Line.png", 490, 260, 0.6f},
                                    {2, 6, "Level49_Line.png", 490, 140, 0.6f},
                                    {3, 4, "Level49_Line2.png", 490, 195, 0.6f}});
    m.matchGuard = false;
    return m;
}();
const lines::Registration registered{kTable};

const lines::Board kBoard = {
    {&Level49_photo1, &Level49_photo2, &Level49_photo3, &Level49_photo4, &Level49_photo5, &Level49_photo6},
    {&Level49_photo1_1, &Level49_photo2_1, &Level49_photo3_1, &Level49_photo4_1, &Level49_photo5_1, &Level49_photo6_1},
    {&Level49_Check1, &Level49_Check2, &Level49_Check3, &Level49_Check4, &Level49_Check5, &Level49_Check6},
    {&Level49_checkwin1, &Level49_checkwin2, &Level49_checkwin3},
    {},
    &Level49_pSprite,
};

using Method = void (HelloWorld::*)(engine::Node*);
const Method kTaps[] = {&HelloWorld::Level49_photo1CallBack, &HelloWorld::Level49_photo2CallBack,
                        &HelloWorld::Level49_photo3CallBack, &HelloWorld::Level49_photo4CallBack,
                        &HelloWorld::Level49_photo5CallBack, &HelloWorld::Level49_photo6CallBack};
const Method kEndOfLine[] = {&HelloWorld::Level49_win_effect1, &HelloWorld::Level49_win_effect2,
                             &HelloWorld::Level49_win_effect3, &HelloWorld::Level49_win_effect4,
                             &HelloWorld::Level49_win_effect5, &HelloWorld::Level49_win_effect6};

void tapPhoto(HelloWorld* layer, int k) {
    lines::tap(layer, kTable, kBoard, k, engine::bindCallback(layer, kEndOfLine[k - 1]));
}

void lineGrown(HelloWorld* layer, int k) {
    lines::lineGrown(kTable, kBoard, k);
    layer->Level49_win();
}

}  // namespace

void HelloWorld::Level49() {
    lines::clearFlags(kBoard);
    Level49_pSprite = level::begin(this, 49, "Level49_bg.png");
    const level::Fit fit = level::fitOf(Level49_pSprite);
    const auto made =
        lines::make(kTable, kBoard, fit, [this](int k) { return engine::bindCallback(this, kTaps[k - 1]); });
    level::menu(this, made.photosAndHighlights);
    level::menu(this, {level::backButton(this, fit, 0.9, 750, 440)});
}

void HelloWorld::Level49_photo1CallBack(engine::Node*) { tapPhoto(this, 1); }
void HelloWorld::Level49_photo2CallBack(engine::Node*) { tapPhoto(this, 2); }
void HelloWorld::Level49_photo3CallBack(engine::Node*) { tapPhoto(this, 3); }
void HelloWorld::Level49_photo4CallBack(engine::Node*) { tapPhoto(this, 4); }
void HelloWorld::Level49_photo5CallBack(engine::Node*) { tapPhoto(this, 5); }
void HelloWorld::Level49_photo6CallBack(engine::Node*) { tapPhoto(this, 6); }
void HelloWorld::Level49_win_effect1(engine::Node*) { lineGrown(this, 1); }
void HelloWorld::Level49_win_effect2(engine::Node*) { lineGrown(this, 2); }
void HelloWorld::Level49_win_effect3(engine::Node*) { lineGrown(this, 3); }
void HelloWorld::Level49_win_effect4(engine::Node*) { lineGrown(this, 4); }
void HelloWorld::Level49_win_effect5(engine::Node*) { lineGrown(this, 5); }
void HelloWorld::Level49_win_effect6(engine::Node*) { lineGrown(this, 6); }

void HelloWorld::Level49_win() { lines::win(this, kTable, kBoard); }
