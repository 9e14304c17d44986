// Level 9: two hidden pairs of the same picture; either button of a pair marks both places. A
// touch anywhere else is a miss (the layer's touch handler), also after the level is solved.
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"
#include "mechanics/celebration.h"
#include "mechanics/missed_taps.h"
#include "mechanics/photo_table.h"
#include "mechanics/tap_choice.h"

namespace {

// Holds the level number, the same 9 that is passed to level::begin, and must precede the
// registration built from it.
const miss::Member kMisses{9};
const miss::Registration registered{kMisses};

}  // namespace

void HelloWorld::Level9() {
    // Cleared at each start, because the globals would otherwise keep pairs found on an earlier
    // visit.
    Level9_Check1 = Level9_Check2 = 0;
    Level9_pSprite = level::begin(this, 9, "Level9_bg.png");
    const level::Fit fit = level::fitOf(Level9_pSprite);
    // All four buttons show the same picture, so nothing here tells which belong together. Photos
    // 1 and 2 form a pair, as do 3 and 4, just through the flag and circles named in their
    // callbacks.
    level::menu(this, layout::buttons(this, fit,
                                      {{&Level9_photo1, "Level9_1.png", 80, 240, &HelloWorld::Level9_photo1CallBack},
                                       {&Level9_photo2, "Level9_1.png", 440, 340, &HelloWorld::Level9_photo2CallBack},
                                       {&Level9_photo3, "Level9_1.png", 630, 190, &HelloWorld::Level9_photo3CallBack},
                                       {&Level9_photo4, "Level9_1.png", 260, 80, &HelloWorld::Level9_photo4CallBack}}));
    level::menu(this, {level::backButton(this, fit, 1.0, 50, 435)});
}

namespace {

// One list per pair, shared by its two callbacks, so both places are marked whichever button is
// tapped. The circles are placed by their own numbers and don't follow a button that is moved in
// Level9().
const std::vector<tap::Circle> kPair1 = {{70, 240, 0.3f}, {440, 340, 0.3f}};
const std::vector<tap::Circle> kPair2 = {{630, 190, 0.3f}, {260, 80, 0.3f}};

}  // namespace

void HelloWorld::Level9_photo1CallBack(engine::Node*) {
    tap::markOnce(this, Level9_Check1, kPair1, &HelloWorld::Level9_win, tap::Guard::All);
}
void HelloWorld::Level9_photo2CallBack(engine::Node*) {
    tap::markOnce(this, Level9_Check1, kPair1, &HelloWorld::Level9_win, tap::Guard::All);
}
// Uses the second flag and list, as photo 4 does; mixing a flag with the other pair's circles
// would mark the wrong places.
void HelloWorld::Level9_photo3CallBack(engine::Node*) {
    tap::markOnce(this, Level9_Check2, kPair2, &HelloWorld::Level9_win, tap::Guard::All);
}
void HelloWorld::Level9_photo4CallBack(engine::Node*) {
    tap::markOnce(this, Level9_Check2, kPair2, &HelloWorld::Level9_win, tap::Guard::All);
}

void HelloWorld::Level9_win() {
    // Passed along with each pair, so the first pair found leads to no celebration: one flag is
    // still zero.
    if (Level9_Check1 && Level9_Check2) randomCelebration(this);
}
