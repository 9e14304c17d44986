// Level 17: line matching, plain variant: two pairs, left column against right column. Its lines
// grow to a factor of the window's height scale, not its width scale.
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"
#include "mechanics/line_matching.h"

namespace {

// Photo K at places[K - 1], pair M with its line at pairs[M - 1].
const lines::Params kTable = [] {
    lines::Params m =
        lines::table(17, lines::Variant::Plain, {{230, 260}, {230, 80}, {630, 280}, {630, 100}},
                     {{1, 4, "Level17_Line1.png", 480, 200, 0.5f}, {2, 3, "Level17_Line2.png", 480, 170, 0.5f}});
    m.axis = lines::Axis::Height;
    return m;
}();
const lines::Registration registered{kTable};

const lines::Board kBoard = {
    {&Level17_photo1, &Level17_photo2, &Level17_photo3, &Level17_photo4},
    {&Level17_photo1_1, &Level17_photo2_1, &Level17_photo3_1, &Level17_photo4_1},
    {&Level17_Check1, &Level17_Check2, &Level17_Check3, &Level17_Check4},
    {&Level17_checkwin1, &Level17_checkwin2},
    {},
    &Level17_pSprite,
};

using Method = void (HelloWorld::*)(engine::Node*);
const Method kTaps[] = {&HelloWorld::Level17_photo1CallBack, &HelloWorld::Level17_photo2CallBack,
                        &HelloWorld::Level17_photo3CallBack, &HelloWorld::Level17_photo4CallBack};
const Method kEndOfLine[] = {&HelloWorld::Level17_win_effect1, &HelloWorld::Level17_win_effect2,
                             &HelloWorld::Level17_win_effect3, &HelloWorld::Level17_win_effect4};

void tapPhoto(HelloWorld* layer, int k) {
    lines::tap(layer, kTable, kBoard, k, engine::bindCallback(layer, kEndOfLine[k - 1]));
}

void lineGrown(HelloWorld* layer, int k) {
    lines::lineGrown(kTable, kBoard, k);
    layer->Level17_win();
}

}  // namespace

void HelloWorld::Level17() {
    lines::clearFlags(kBoard);
    Level17_pSprite = level::begin(this, 17, "Level17_bg.png");
    const level::Fit fit = level::fitOf(Level17_pSprite);
    const auto made =
        lines::make(kTable, kBoard, fit, [this](int k) { return engine::bindCallback(this, kTaps[k - 1]); });
    level::menu(this, made.photosAndHighlights);
    level::menu(this, {level::backButton(this, fit, 1.0, 750, 435)});
}

void HelloWorld::Level17_photo1CallBack(engine::Node*) { tapPhoto(this, 1); }
void HelloWorld::Level17_photo2CallBack(engine::Node*) { tapPhoto(this, 2); }
void HelloWorld::Level17_photo3CallBack(engine::Node*) { tapPhoto(this, 3); }
void HelloWorld::Level17_photo4CallBack(engine::Node*) { tapPhoto(this, 4); }
void HelloWorld::Level17_win_effect1(engine::Node*) { lineGrown(this, 1); }
void HelloWorld::Level17_win_effect2(engine::Node*) { lineGrown(this, 2); }
void HelloWorld::Level17_win_effect3(engine::Node*) { lineGrown(this, 3); }
void HelloWorld::Level17_win_effect4(engine::Node*) { lineGrown(this, 4); }

void HelloWorld::Level17_win() { lines::win(this, kTable, kBoard); }
