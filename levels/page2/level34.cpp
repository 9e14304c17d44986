// Level 34: two photos side by side; photo 1 is right. The wrong one fades while the right one
// hops to the middle.
#include "engine/actions.h"
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"
#include "mechanics/celebration.h"
#include "mechanics/photo_table.h"
#include "mechanics/tap_choice.h"

namespace a = engine::actions;

void HelloWorld::Level34() {
    Level34_checkwin = 0;
    Level34_pSprite = level::begin(this, 34, "Level34_bg.png");
    const level::Fit fit = level::fitOf(Level34_pSprite);
    // Both photos share one menu, so the callback below has to fade photo 2 itself; fading the
    // menu would take the right photo with it.
    level::menu(this, layout::buttons(this, fit,
                                      {{&Level34_photo1, "Level34_1.png", 240, 170, &HelloWorld::Level34_photo1CallBack},
                                       {&Level34_photo2, "Level34_2.png", 560, 170,
                                        &HelloWorld::Level34_photo2CallBack}}));
    level::menu(this, {level::backButton(this, fit, 0.9, 747, 440)});
}

void HelloWorld::Level34_photo2CallBack(engine::Node*) {
    tap::wrongTap(Level34_photo2, 560, 170, Level34_checkwin, tap::Guard::All);
}

// The hop is 40 pixels high on every screen.
void HelloWorld::Level34_photo1CallBack(engine::Node*) {
    if (tap::blocked(tap::Guard::All, true) || Level34_checkwin) return;
    // Set before the fade starts, so a tap on the fading photo 2 no longer shakes it.
    Level34_checkwin = 1;
    // The fade takes 2 s and the hop 3 s, so the wrong photo is gone for the last second.
    Level34_photo2->runAction(a::fadeOut(2.0));
    // Three hops in 3 s carry the photo from x 240 to 400, about 53 design units each; y stays at
    // 170.
    tap::glide(this, Level34_photo1, {a::jumpTo(3.0, level::design(400, 170), 40, 3)},
               &HelloWorld::Level34_photo1_spriteMoveFinished);
}

void HelloWorld::Level34_photo1_spriteMoveFinished(engine::Node*) { Level34_win(); }

void HelloWorld::Level34_win() {
    if (Level34_checkwin) randomCelebration(this);
}
