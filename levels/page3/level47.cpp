// Level 47: find every fish: two rows of photos, nine fish to find and two things that are not
// fish. The upper row's wrong photo falls silent once that row's fish are found; the lower row's
// never does.
#include "engine/audio.h"
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"
#include "mechanics/celebration.h"
#include "mechanics/photo_table.h"
#include "mechanics/tap_choice.h"

namespace {

// Photo 3 is left out because it is the wrong one in this row; asking for its flag would make the
// row impossible to finish.
bool upperRowFound() { return Level47_checkwin1 && Level47_checkwin2 && Level47_checkwin4 && Level47_checkwin5; }
bool lowerRowFound() {
    return Level47_checkwin6 && Level47_checkwin8 && Level47_checkwin9 && Level47_checkwin10 && Level47_checkwin11;
}

// The flag goes in by reference, so the helper works on the global that the two row checks read.
// The inner braces make a list with one mark. Level47_win goes along as the method to call, which
// is why it has to cope with being called before the last fish is found.
void findFish(HelloWorld* layer, Flag& flag, float x, float y, float size) {
    tap::markOnce(layer, flag, {{x, y, size}}, &HelloWorld::Level47_win, tap::Guard::All);
}

}  // namespace

void HelloWorld::Level47() {
    // The flags live outside the layer object, so values from an earlier round would still be
    // there; they are cleared before the buttons exist. Flags 3 and 7 are cleared with the rest
    // though neither row check reads them.
    Level47_checkwin1 = Level47_checkwin2 = Level47_checkwin3 = Level47_checkwin4 = Level47_checkwin5 = 0;
    Level47_checkwin6 = Level47_checkwin7 = Level47_checkwin8 = Level47_checkwin9 = Level47_checkwin10 = 0;
    Level47_checkwin11 = 0;
    Level47_pSprite = level::begin(this, 47, "Level47_bg.png");
    const level::Fit fit = level::fitOf(Level47_pSprite);
    using H = HelloWorld;
    // The positions are typed again in the tap methods below: photo 1 stands at 300, 260 and its
    // circle is placed at 300, 260. Moving a button means changing both places.
    level::menu(this, layout::buttons(this, fit,
                                      {{&Level47_photo1, "Level47_1.png", 300, 260, &H::Level47_photo1CallBack},
                                       {&Level47_photo2, "Level47_2.png", 410, 260, &H::Level47_photo2CallBack},
                                       {&Level47_photo3, "Level47_3.png", 560, 260, &H::Level47_photo3CallBack},
                                       {&Level47_photo4, "Level47_4.png", 660, 260, &H::Level47_photo4CallBack},
                                       {&Level47_photo5, "Level47_5.png", 740, 260, &H::Level47_photo5CallBack}}));
    level::menu(this, layout::buttons(this, fit,
                                      {{&Level47_photo6, "Level47_6.png", 300, 90, &H::Level47_photo6CallBack},
                                       {&Level47_photo7, "Level47_7.png", 400, 90, &H::Level47_photo7CallBack},
                                       {&Level47_photo8, "Level47_8.png", 500, 90, &H::Level47_photo8CallBack},
                                       {&Level47_photo9, "Level47_9.png", 580, 90, &H::Level47_photo9CallBack},
                                       {&Level47_photo10, "Level47_10.png", 660, 90, &H::Level47_photo10CallBack},
                                       {&Level47_photo11, "Level47_11.png", 720, 90, &H::Level47_photo11CallBack}}));
    level::menu(this, {level::backButton(this, fit, 1.0, 50, 435)});
}

// The condition is worked out at each tap: with flags 1, 2, 4 and 5 set it is true, however many
// fish of the lower row are still missing.
void HelloWorld::Level47_photo3CallBack(engine::Node*) {
    tap::wrongTap(Level47_photo3, 560, 260, upperRowFound(), tap::Guard::All);
}
// The constant 0 stands where photo 3 passes its row's state, so finding the lower row changes
// nothing here.
void HelloWorld::Level47_photo7CallBack(engine::Node*) { tap::wrongTap(Level47_photo7, 400, 90, 0, tap::Guard::All); }

// Small fish get the small circle.
void HelloWorld::Level47_photo1CallBack(engine::Node*) { findFish(this, Level47_checkwin1, 300, 260, 0.15f); }
void HelloWorld::Level47_photo2CallBack(engine::Node*) { findFish(this, Level47_checkwin2, 410, 260, 0.25f); }
void HelloWorld::Level47_photo4CallBack(engine::Node*) { findFish(this, Level47_checkwin4, 660, 260, 0.25f); }
void HelloWorld::Level47_photo5CallBack(engine::Node*) { findFish(this, Level47_checkwin5, 740, 260, 0.25f); }
void HelloWorld::Level47_photo6CallBack(engine::Node*) { findFish(this, Level47_checkwin6, 300, 90, 0.25f); }
void HelloWorld::Level47_photo8CallBack(engine::Node*) { findFish(this, Level47_checkwin8, 500, 90, 0.15f); }
void HelloWorld::Level47_photo9CallBack(engine::Node*) { findFish(this, Level47_checkwin9, 580, 90, 0.15f); }
void HelloWorld::Level47_photo10CallBack(engine::Node*) { findFish(this, Level47_checkwin10, 660, 90, 0.25f); }
void HelloWorld::Level47_photo11CallBack(engine::Node*) { findFish(this, Level47_checkwin11, 720, 90, 0.15f); }

// The flags of the two wrong photos are never set and do not count.
void HelloWorld::Level47_win() {
    // With eight of the nine flags set, one of the row checks is still false and nothing happens.
    if (!(upperRowFound() && lowerRowFound())) return;
    // Has to come before the celebration, or it would also cut off effects the celebration starts.
    engine::AudioEngine::instance().stopAllEffects();
    randomCelebration(this);
}
