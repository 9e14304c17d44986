// Level 51: the way home. The child taps the seven stations in order and the token walks from
// one to the next; an arrow is laid on each leg. Decoys and the token do nothing.
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"
#include "mechanics/photo_table.h"
#include "mechanics/route.h"

namespace {

using H = HelloWorld;

// Stations in route order: where the token stops (the station's own place) and the arrow of the leg.
const route::Member kRoute = [] {
    route::Member m;
    m.level = 51;
    // The table takes the addresses of the global pointers, not their values: it is filled before
    // Level51 has assigned the background or the token, and a rebuilt level is picked up without
    // touching the table.
    m.background = &Level51_pSprite;
    m.token = &Level51_photo13;
    // Twelve flags for photos 1 to 12, decoys included, so that photo K has its flag at index K -
    // 1. The token, photo 13, has none.
    m.flags = {&Level51_Check1, &Level51_Check2, &Level51_Check3,  &Level51_Check4,
               &Level51_Check5, &Level51_Check6, &Level51_Check7,  &Level51_Check8,
               &Level51_Check9, &Level51_Check10, &Level51_Check11, &Level51_Check12};
    // The order of the rows is the route: 4, 9, 10, 8, 6, 7, 12. The first leg takes the token
    // from 100, 310 to 120, 150 and its arrow lies at 80, 230, a height halfway between. A
    // station's place is written here and again in the button table, so both have to move
    // together.
    m.steps = {
        {4, {120, 150}, &H::Level51_photo4_spriteMoveFinished, &Level51_arrow1, "Level51_arrow1.png", {80, 230}},
        {9, {140, 40}, &H::Level51_photo9_spriteMoveFinished, &Level51_arrow2, "Level51_arrow2.png", {90, 100}},
        {10, {340, 40}, &H::Level51_photo10_spriteMoveFinished, &Level51_arrow3, "Level51_arrow3.png", {240, 45}},
        {8, {400, 100}, &H::Level51_photo8_spriteMoveFinished, &Level51_arrow4, "Level51_arrow4.png", {350, 70}},
        {6, {520, 190}, &H::Level51_photo6_spriteMoveFinished, &Level51_arrow5, "Level51_arrow5.png", {460, 150}},
        {7, {720, 170}, &H::Level51_photo7_spriteMoveFinished, &Level51_arrow6, "Level51_arrow6.png", {620, 190}},
        {12, {700, 40}, &H::Level51_photo12_spriteMoveFinished, &Level51_arrow7, "Level51_arrow7.png", {730, 100}},
    };
    return m;
}();
const route::Registration registered{kRoute};

}  // namespace

void HelloWorld::Level51() {
    // Cleared first, since the flags are globals and would still hold the previous round's
    // progress.
    route::clearFlags(kRoute);
    Level51_pSprite = level::begin(this, 51, "Level51_bg.png");
    // Worked out from the background that level::begin has just returned, so it cannot move above
    // that line.
    const level::Fit fit = level::fitOf(Level51_pSprite);
    // The token comes last, so it is drawn over the station it stops on.
    level::menu(this, layout::buttons(this, fit,
                                      {{&Level51_photo1, "Level51_1.png", 270, 305, &H::Level51_photo1CallBack},
                                       {&Level51_photo2, "Level51_2.png", 450, 305, &H::Level51_photo2CallBack},
                                       {&Level51_photo3, "Level51_3.png", 720, 260, &H::Level51_photo3CallBack},
                                       {&Level51_photo4, "Level51_4.png", 120, 150, &H::Level51_photo4CallBack},
                                       {&Level51_photo5, "Level51_5.png", 280, 190, &H::Level51_photo5CallBack},
                                       {&Level51_photo6, "Level51_6.png", 520, 190, &H::Level51_photo6CallBack},
                                       {&Level51_photo7, "Level51_7.png", 720, 170, &H::Level51_photo7CallBack},
                                       {&Level51_photo8, "Level51_8.png", 400, 100, &H::Level51_photo8CallBack},
                                       {&Level51_photo9, "Level51_9.png", 140, 40, &H::Level51_photo9CallBack},
                                       {&Level51_photo10, "Level51_10.png", 340, 40, &H::Level51_photo10CallBack},
                                       {&Level51_photo11, "Level51_11.png", 520, 40, &H::Level51_photo11CallBack},
                                       {&Level51_photo12, "Level51_12.png", 700, 40, &H::Level51_photo12CallBack},
                                       {&Level51_photo13, "Level51_13.png", 100, 310, &H::Level51_photo13CallBack}}));
    level::menu(this, {level::backButton(this, fit, 1.0, 750, 435)});
}

// Stations.
void HelloWorld::Level51_photo4CallBack(engine::Node*) { route::tapStation(this, kRoute, 4); }
// The number has to match the first entry of a row in kRoute.steps, not the place in the route:
// photo 9 is the second stop.
void HelloWorld::Level51_photo9CallBack(engine::Node*) { route::tapStation(this, kRoute, 9); }
void HelloWorld::Level51_photo10CallBack(engine::Node*) { route::tapStation(this, kRoute, 10); }
void HelloWorld::Level51_photo8CallBack(engine::Node*) { route::tapStation(this, kRoute, 8); }
void HelloWorld::Level51_photo6CallBack(engine::Node*) { route::tapStation(this, kRoute, 6); }
void HelloWorld::Level51_photo7CallBack(engine::Node*) { route::tapStation(this, kRoute, 7); }
void HelloWorld::Level51_photo12CallBack(engine::Node*) { route::tapStation(this, kRoute, 12); }

// The decoys and the token take taps and do nothing.
void HelloWorld::Level51_photo1CallBack(engine::Node*) {}
// Empty but still needed, because the button table names a method for every photo. Photos 1, 2, 3,
// 5 and 11 have no row in kRoute.steps.
void HelloWorld::Level51_photo2CallBack(engine::Node*) {}
void HelloWorld::Level51_photo3CallBack(engine::Node*) {}
void HelloWorld::Level51_photo5CallBack(engine::Node*) {}
void HelloWorld::Level51_photo11CallBack(engine::Node*) {}
// The token is a button in the same menu as the stations, so it is given a method as well.
void HelloWorld::Level51_photo13CallBack(engine::Node*) {}

// Arrivals, called with the token.
void HelloWorld::Level51_photo4_spriteMoveFinished(engine::Node*) { route::arrived(this, kRoute, 4); }
// Named in the row of station 9 in kRoute.steps, so the number passed on has to be that row's
// photo again.
void HelloWorld::Level51_photo9_spriteMoveFinished(engine::Node*) { route::arrived(this, kRoute, 9); }
void HelloWorld::Level51_photo10_spriteMoveFinished(engine::Node*) { route::arrived(this, kRoute, 10); }
void HelloWorld::Level51_photo8_spriteMoveFinished(engine::Node*) { route::arrived(this, kRoute, 8); }
void HelloWorld::Level51_photo6_spriteMoveFinished(engine::Node*) { route::arrived(this, kRoute, 6); }
void HelloWorld::Level51_photo7_spriteMoveFinished(engine::Node*) { route::arrived(this, kRoute, 7); }
// Station 12 is the last row of the steps, so no further leg follows this arrival.
void HelloWorld::Level51_photo12_spriteMoveFinished(engine::Node*) { route::arrived(this, kRoute, 12); }
