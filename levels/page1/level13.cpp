// Level 13: two animals that fly among six. The wrong photos keep shaking until both are found,
// and only the right ones wait for the menu track.
#include "engine/audio.h"
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"
#include "mechanics/celebration.h"
#include "mechanics/photo_table.h"
#include "mechanics/tap_choice.h"

namespace {
// The wrong photos pass this result to tap::wrongTap, so one find alone does not count as solved
// for them. Level13_checkwin belongs to photo5 and Level13_checkwin2 to photo1.
Flag level13Solved() { return Level13_checkwin && Level13_checkwin2; }
}  // namespace

void HelloWorld::Level13() {
    // Both flags are globals and must be cleared on entry, or level13Solved would still hold from
    // an earlier visit.
    Level13_checkwin = Level13_checkwin2 = 0;
    Level13_pSprite = level::begin(this, 13, "Level13_bg.png");
    const level::Fit fit = level::fitOf(Level13_pSprite);
    Level13_Menu_1 = level::menu(
        this, layout::buttons(this, fit,
                              {{&Level13_photo1, "Level13_1.png", 200, 260, &HelloWorld::Level13_photo1CallBack},
                               {&Level13_photo2, "Level13_2.png", 400, 260, &HelloWorld::Level13_photo2CallBack},
                               {&Level13_photo3, "Level13_3.png", 600, 260, &HelloWorld::Level13_photo3CallBack},
                               {&Level13_photo4, "Level13_4.png", 200, 120, &HelloWorld::Level13_photo4CallBack},
                               {&Level13_photo6, "Level13_6.png", 600, 120, &HelloWorld::Level13_photo6CallBack}}));
    // Photo5 gets a menu of its own, apart from the other five photos, although it sits in the
    // same grid, in the middle of the lower row.
    Level13_Menu_2 = level::menu(
        this, layout::buttons(this, fit,
                              {{&Level13_photo5, "Level13_5.png", 400, 120, &HelloWorld::Level13_photo5CallBack}}));
    level::menu(this, {level::backButton(this, fit, 1.0, 760, 435)});
}

void HelloWorld::Level13_photo2CallBack(engine::Node*) {
    // The coordinates are the photo's place in the layout above, so the two must be changed
    // together. The solved state is worked out afresh at each tap.
    tap::wrongTap(Level13_photo2, 400, 260, level13Solved(), tap::Guard::RightOnly);
}
void HelloWorld::Level13_photo3CallBack(engine::Node*) {
    tap::wrongTap(Level13_photo3, 600, 260, level13Solved(), tap::Guard::RightOnly);
}
void HelloWorld::Level13_photo4CallBack(engine::Node*) {
    tap::wrongTap(Level13_photo4, 200, 120, level13Solved(), tap::Guard::RightOnly);
}
void HelloWorld::Level13_photo6CallBack(engine::Node*) {
    tap::wrongTap(Level13_photo6, 600, 120, level13Solved(), tap::Guard::RightOnly);
}

void HelloWorld::Level13_photo1CallBack(engine::Node*) {
    // The circle is drawn at the photo's own layout position. Level13_win is passed along as the
    // check to make after the find.
    tap::markOnce(this, Level13_checkwin2, {{200, 260, 0.5f}}, &HelloWorld::Level13_win, tap::Guard::RightOnly);
}
void HelloWorld::Level13_photo5CallBack(engine::Node*) {
    tap::markOnce(this, Level13_checkwin, {{400, 120, 0.5f}}, &HelloWorld::Level13_win, tap::Guard::RightOnly);
}

// The first find returns here without touching the sound; the second stops the remaining effects
// before the celebration begins.
void HelloWorld::Level13_win() {
    if (!level13Solved()) return;
    engine::AudioEngine::instance().stopAllEffects();
    randomCelebration(this);
}
