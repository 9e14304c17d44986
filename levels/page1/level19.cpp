// Level 19: line matching, plain variant: three pairs, upper row against lower row. Its photos
// live in the level-free globals photo1 … photo6 and their highlights and selection flags.
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"
#include "mechanics/line_matching.h"

namespace {

// Photo K at places[K - 1], pair M with its line at pairs[M - 1].
const lines::Params kTable =
    lines::table(19, lines::Variant::Plain, {{400, 260}, {145, 260}, {660, 260}, {660, 60}, {140, 60}, {410, 60}},
                 {{1, 4, "Level19_Line2.png", 530, 140, 0.6f},
                  {2, 5, "Level19_Line1.png", 140, 140, 0.6f},
                  {3, 6, "Level19_Line3.png", 530, 140, 0.6f}});
const lines::Registration registered{kTable};

const lines::Board kBoard = {
    {&photo1, &photo2, &photo3, &photo4, &photo5, &photo6},
    {&photo1_1, &photo2_1, &photo3_1, &photo4_1, &photo5_1, &photo6_1},
    {&photo1Clicked, &photo2Clicked, &photo3Clicked, &photo4Clicked, &photo5Clicked, &photo6Clicked},
    {&Level19_checkwin1, &Level19_checkwin2, &Level19_checkwin3},
    {},
    &Level19_pSprite,
};

using Method = void (HelloWorld::*)(engine::Node*);
const Method kTaps[] = {&HelloWorld::Level19_photo1CallBack, &HelloWorld::Level19_photo2CallBack,
                        &HelloWorld::Level19_photo3CallBack, &HelloWorld::Level19_photo4CallBack,
                        &HelloWorld::Level19_photo5CallBack, &HelloWorld::Level19_photo6CallBack};
const Method kEndOfLine[] = {&HelloWorld::Level19_win_effect1, &HelloWorld::Level19_win_effect2,
                             &HelloWorld::Level19_win_effect3, &HelloWorld::Level19_win_effect4,
                             &HelloWorld::Level19_win_effect5, &HelloWorld::Level19_win_effect6};

void tapPhoto(HelloWorld* layer, int k) {
    lines::tap(layer, kTable, kBoard, k, engine::bindCallback(layer, kEndOfLine[k - 1]));
}

void lineGrown(HelloWorld* layer, int k) {
    lines::lineGrown(kTable, kBoard, k);
    layer->Level19_win();
}

}  // namespace

void HelloWorld::Level19() {
    lines::clearFlags(kBoard);
    Level19_pSprite = level::begin(this, 19, "Level19_bg.png");
    const level::Fit fit = level::fitOf(Level19_pSprite);
    const auto made =
        lines::make(kTable, kBoard, fit, [this](int k) { return engine::bindCallback(this, kTaps[k - 1]); });
    level::menu(this, made.photosAndHighlights);
    level::menu(this, {level::backButton(this, fit, 0.9, 745, 440)});
}

void HelloWorld::Level19_photo1CallBack(engine::Node*) { tapPhoto(this, 1); }
void HelloWorld::Level19_photo2CallBack(engine::Node*) { tapPhoto(this, 2); }
void HelloWorld::Level19_photo3CallBack(engine::Node*) { tapPhoto(this, 3); }
void HelloWorld::Level19_photo4CallBack(engine::Node*) { tapPhoto(this, 4); }
void HelloWorld::Level19_photo5CallBack(engine::Node*) { tapPhoto(this, 5); }
void HelloWorld::Level19_photo6CallBack(engine::Node*) { tapPhoto(this, 6); }
void HelloWorld::Level19_win_effect1(engine::Node*) { lineGrown(this, 1); }
void HelloWorld::Level19_win_effect2(engine::Node*) { lineGrown(this, 2); }
void HelloWorld::Level19_win_effect3(engine::Node*) { lineGrown(this, 3); }
void HelloWorld::Level19_win_effect4(engine::Node*) { lineGrown(this, 4); }
void HelloWorld::Level19_win_effect5(engine::Node*) { lineGrown(this, 5); }
void HelloWorld::Level19_win_effect6(engine::Node*) { lineGrown(this, 6); }

void HelloWorld::Level19_win() { lines::win(this, kTable, kBoard); }
