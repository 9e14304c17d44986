// Level 2: three hidden pairs; either photo of a pair marks both with a circle. A tap beside
// the photos is a miss (the layer's touch handler draws the cross).
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"
#include "mechanics/missed_taps.h"
#include "mechanics/photo_table.h"
#include "mechanics/tap_choice.h"

namespace {

// Carries the level number, the same 2 that Level2() gives to level::begin. It has to be defined
// before the registration that takes it.
const miss::Member kMisses{2};
const miss::Registration registered{kMisses};

}  // namespace

void HelloWorld::Level2() {
    // The flags are globals and outlive a visit to the level, so they are cleared on entry;
    // otherwise pairs found earlier would still count.
    Level2_photoCheck1 = Level2_photoCheck2 = Level2_photoCheck3 = Level2_photoCheck4 = Level2_photoCheck5 = 0;
    Level2_pSprite = level::begin(this, 2, "Level2_bg.png");
    const level::Fit fit = level::fitOf(Level2_pSprite);
    // Photos 1 and 2 share a picture, as do 3 and 4, and 9 and 10. The buttons themselves don't
    // know their partner: the pairing lies in the flag and circle list that their callbacks pass.
    const auto photos =
        layout::buttons(this, fit,
                        {{&Level2_photo1, "Level2_1.png", 630, 100, &HelloWorld::Level2_photo1CallBack},
                         {&Level2_photo2, "Level2_1.png", 330, 100, &HelloWorld::Level2_photo2CallBack},
                         {&Level2_photo3, "Level2_1.png", 530, 280, &HelloWorld::Level2_photo3CallBack},
                         {&Level2_photo4, "Level2_1.png", 230, 280, &HelloWorld::Level2_photo4CallBack},
                         {&Level2_photo9, "Level2_3.png", 510, 120, &HelloWorld::Level2_photo9CallBack},
                         {&Level2_photo10, "Level2_3.png", 200, 120, &HelloWorld::Level2_photo10CallBack}});
    level::menu(this, layout::join({level::backButton(this, fit, 1.0, 50, 430)}, photos));
}

namespace {

// These circles repeat the button places from Level2(): (630, 100) and (330, 100) are photos 1 and
// 2. Move a button and its circle has to be moved here too.
const std::vector<tap::Circle> kPairA = {{630, 100, 0.15f}, {330, 100, 0.15f}};
const std::vector<tap::Circle> kPairB = {{530, 280, 0.15f}, {230, 280, 0.15f}};
const std::vector<tap::Circle> kPairC = {{510, 120, 0.3f}, {200, 120, 0.3f}};

}  // namespace

// Photos 1 and 2 pass the same flag and the same circles, so it makes no difference which of them
// is tapped first.
void HelloWorld::Level2_photo1CallBack(engine::Node*) {
    tap::markOnce(this, Level2_photoCheck1, kPairA, &HelloWorld::Level2_win, tap::Guard::None);
}
void HelloWorld::Level2_photo2CallBack(engine::Node*) {
    tap::markOnce(this, Level2_photoCheck1, kPairA, &HelloWorld::Level2_win, tap::Guard::None);
}
void HelloWorld::Level2_photo3CallBack(engine::Node*) {
    tap::markOnce(this, Level2_photoCheck2, kPairB, &HelloWorld::Level2_win, tap::Guard::None);
}
void HelloWorld::Level2_photo4CallBack(engine::Node*) {
    tap::markOnce(this, Level2_photoCheck2, kPairB, &HelloWorld::Level2_win, tap::Guard::None);
}
// The third pair uses flag 5, not 3, and Level2_win tests that same flag. Both places must agree
// or the level can't be completed.
void HelloWorld::Level2_photo9CallBack(engine::Node*) {
    tap::markOnce(this, Level2_photoCheck5, kPairC, &HelloWorld::Level2_win, tap::Guard::None);
}
void HelloWorld::Level2_photo10CallBack(engine::Node*) {
    tap::markOnce(this, Level2_photoCheck5, kPairC, &HelloWorld::Level2_win, tap::Guard::None);
}

// Handed over with each pair, so it must cope with an unfinished level: with flags 1 and 2 set and
// 5 still zero, it does nothing.
void HelloWorld::Level2_win() {
    if (Level2_photoCheck1 && Level2_photoCheck2 && Level2_photoCheck5) Anim();
}
