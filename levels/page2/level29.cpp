// Level 29: line matching, keeping variant: two pairs, left column against right column; both
// lines are centred on the same point and grow to different scales.
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"
#include "mechanics/line_matching.h"

namespace {

// Photo K at places[K - 1], pair M with its line at pairs[M - 1].
const lines::Params kTable =
    lines::table(29, lines::Variant::Keeping, {{180, 280}, {180, 110}, {640, 280}, {640, 90}},
                 {{1, 4, "Level29_Line1.png", 400, 180, 0.6f}, {2, 3, "Level29_Line2.png", 400, 180, 0.65f}});
const lines::Registration registered{kTable};

const lines::Board kBoard = {
    {&Level29_photo1, &Level29_photo2, &Level29_photo3, &Level29_photo4},
    {&Level29_photo1_1, &Level29_photo2_1, &Level29_photo3_1, &Level29_photo4_1},
    {&Level29_Check1, &Level29_Check2, &Level29_Check3, &Level29_Check4},
    {&Level29_checkwin1, &Level29_checkwin2},
    {},
    &Level29_pSprite,
};

using Method = void (HelloWorld::*)(engine::Node*);
const Method kTaps[] = {&HelloWorld::Level29_photo1CallBack, &HelloWorld::Level29_photo2CallBack,
                        &HelloWorld::Level29_photo3CallBack, &HelloWorld::Level29_photo4CallBack};
const Method kEndOfLine[] = {&HelloWorld::Level29_win_effect1, &HelloWorld::Level29_win_effect2,
                             &HelloWorld::Level29_win_effect3, &HelloWorld::Level29_win_effect4};

void tapPhoto(HelloWorld* layer, int k) {
    lines::tap(layer, kTable, kBoard, k, engine::bindCallback(layer, kEndOfLine[k - 1]));
}

void lineGrown(HelloWorld* layer, int k) {
    lines::lineGrown(kTable, kBoard, k);
    layer->Level29_win();
}

}  // namespace

void HelloWorld::Level29() {
    lines::clearFlags(kBoard);
    Level29_pSprite = level::begin(this, 29, "Level29_bg.png");
    const level::Fit fit = level::fitOf(Level29_pSprite);
    const auto made =
        lines::make(kTable, kBoard, fit, [this](int k) { return engine::bindCallback(this, kTaps[k - 1]); });
    level::menu(this, made.photosAndHighlights);
    level::menu(this, {level::backButton(this, fit, 0.9, 747, 440)});
}

void HelloWorld::Level29_photo1CallBack(engine::Node*) { tapPhoto(this, 1); }
void HelloWorld::Level29_photo2CallBack(engine::Node*) { tapPhoto(this, 2); }
void HelloWorld::Level29_photo3CallBack(engine::Node*) { tapPhoto(this, 3); }
void HelloWorld::Level29_photo4CallBack(engine::Node*) { tapPhoto(this, 4); }
void HelloWorld::Level29_win_effect1(engine::Node*) { lineGrown(this, 1); }
void HelloWorld::Level29_win_effect2(engine::Node*) { lineGrown(this, 2); }
void HelloWorld::Level29_win_effect3(engine::Node*) { lineGrown(this, 3); }
void HelloWorld::Level29_win_effect4(engine::Node*) { lineGrown(this, 4); }

void HelloWorld::Level29_win() { lines::win(this, kTable, kBoard); }
