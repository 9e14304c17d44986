// Level 7: line matching, plain variant: three pairs, left column against right column.
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"
#include "mechanics/line_matching.h"

namespace {

// Photo K at places[K - 1], pair M with its line at pairs[M - 1].
const lines::Params kTable = [] {
    lines::Params m =
        lines::table(7, lines::Variant::Plain, {{200, 320}, {200, 190}, {200, 60}, {600, 320}, {600, 190}, {600, 60}},
                     {{1, 6, "Level7_Line3.png", 400, 200, 0.7f},
                      {2, 4, "Level7_Line4.png", 400, 240, 0.7f},
                      {3, 5, "Level7_Line4.png", 400, 130, 0.7f}});
    m.matchGuard = false;
    m.stopEffectsOnWin = false;
    m.firstPark = {4000, 4000};
    return m;
}();
const lines::Registration registered{kTable};

const lines::Board kBoard = {
    {&Level7_photo1, &Level7_photo2, &Level7_photo3, &Level7_photo4, &Level7_photo5, &Level7_photo6},
    {&Level7_photo1_1, &Level7_photo2_1, &Level7_photo3_1, &Level7_photo4_1, &Level7_photo5_1, &Level7_photo6_1},
    {&Level7_photoCheck1, &Level7_photoCheck2, &Level7_photoCheck3, &Level7_photoCheck4, &Level7_photoCheck5,
     &Level7_photoCheck6},
    {&Level7_checkwin1, &Level7_checkwin2, &Level7_checkwin3},
    {},
    &Level7_pSprite,
};

using Method = void (HelloWorld::*)(engine::Node*);
const Method kTaps[] = {&HelloWorld::Level7_photo1CallBack, &HelloWorld::Level7_photo2CallBack,
                        &HelloWorld::Level7_photo3CallBack, &HelloWorld::Level7_photo4CallBack,
                        &HelloWorld::Level7_photo5CallBack, &HelloWorld::Level7_photo6CallBack};
const Method kEndOfLine[] = {&HelloWorld::Level7_win_effect1, &HelloWorld::Level7_win_effect2,
                             &HelloWorld::Level7_win_effect3, &HelloWorld::Level7_win_effect4,
                             &HelloWorld::Level7_win_effect5, &HelloWorld::Level7_win_effect6};

void tapPhoto(HelloWorld* layer, int k) {
    lines::tap(layer, kTable, kBoard, k, engine::bindCallback(layer, kEndOfLine[k - 1]));
}

void lineGrown(HelloWorld* layer, int k) {
    lines::lineGrown(kTable, kBoard, k);
    layer->Level7_win();
}

}  // namespace

void HelloWorld::Level7() {
    lines::clearFlags(kBoard);
    Level7_pSprite = level::begin(this, 7, "Level7_bg.png");
    const level::Fit fit = level::fitOf(Level7_pSprite);
    const auto made =
        lines::make(kTable, kBoard, fit, [this](int k) { return engine::bindCallback(this, kTaps[k - 1]); });
    level::menu(this, made.photosAndHighlights);
    level::menu(this, {level::backButton(this, fit, 1.0, 50, 435)});
}

void HelloWorld::Level7_photo1CallBack(engine::Node*) { tapPhoto(this, 1); }
void HelloWorld::Level7_photo2CallBack(engine::Node*) { tapPhoto(this, 2); }
void HelloWorld::Level7_photo3CallBack(engine::Node*) { tapPhoto(this, 3); }
void HelloWorld::Level7_photo4CallBack(engine::Node*) { tapPhoto(this, 4); }
void HelloWorld::Level7_photo5CallBack(engine::Node*) { tapPhoto(this, 5); }
void HelloWorld::Level7_photo6CallBack(engine::Node*) { tapPhoto(this, 6); }
void HelloWorld::Level7_win_effect1(engine::Node*) { lineGrown(this, 1); }
void HelloWorld::Level7_win_effect2(engine::Node*) { lineGrown(this, 2); }
void HelloWorld::Level7_win_effect3(engine::Node*) { lineGrown(this, 3); }
void HelloWorld::Level7_win_effect4(engine::Node*) { lineGrown(this, 4); }
void HelloWorld::Level7_win_effect5(engine::Node*) { lineGrown(this, 5); }
void HelloWorld::Level7_win_effect6(engine::Node*) { lineGrown(this, 6); }

void HelloWorld::Level7_win() { lines::win(this, kTable, kBoard); }
