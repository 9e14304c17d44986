// Level 35: two questions. The right photo of the upper row hops in place; then a panel with
// three more photos slides in from beyond the right edge with the second prompt, and its right
// photo hops and is marked before the win. Neither right photo plays the right sound.
#include "engine/actions.h"
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"
#include "mechanics/celebration.h"
#include "mechanics/photo_table.h"
#include "mechanics/tap_choice.h"

namespace a = engine::actions;

namespace {

// Where the panel waits, in design units above the origin, outside the screen to the right.
constexpr float kPanelY = 180;
constexpr tap::GlideStart kSilentHop{true, false};

}  // namespace

void HelloWorld::Level35() {
    Level35_checkwin1 = Level35_checkwin2 = 0;
    Level35_pSprite = level::begin(this, 35, "Level35_bg.png");
    const level::Fit fit = level::fitOf(Level35_pSprite);
    using H = HelloWorld;
    level::menu(this, layout::buttons(this, fit,
                                      {{&Level35_photo1, "Level35_1.png", 180, 280, &H::Level35_photo1CallBack},
                                       {&Level35_photo2, "Level35_2.png", 400, 280, &H::Level35_photo2CallBack},
                                       {&Level35_photo3, "Level35_3.png", 620, 280, &H::Level35_photo3CallBack}}));
    // The panel's picture lies over its background, so a tap between the photos is a tap on photo 6.
    Level35_Menu_2 =
        level::menu(this, layout::buttons(this, fit,
                                          {{&Level35_photo4, "Level35_4.png", 180, 100, &H::Level35_photo4CallBack},
                                           {&Level35_photo5, "Level35_5.png", 400, 100, &H::Level35_photo5CallBack},
                                           {&Level35_photo6, "Level35_6.png", 620, 100, &H::Level35_photo6CallBack},
                                           {&Level35_photo7, "Level35_bg_2.png", 400, 180,
                                            &H::Level35_photo6CallBack}}));
    Level35_Menu_2->setPosition(size.width, kPanelY * h1);
    level::menu(this, {level::backButton(this, fit, 1.0, 750, 435)});
}

void HelloWorld::Level35_photo1CallBack(engine::Node*) {
    tap::wrongTap(Level35_photo1, 180, 280, Level35_checkwin1, tap::Guard::All);
}
void HelloWorld::Level35_photo3CallBack(engine::Node*) {
    tap::wrongTap(Level35_photo3, 620, 280, Level35_checkwin1, tap::Guard::All);
}

void HelloWorld::Level35_photo2CallBack(engine::Node*) {
    if (tap::blocked(tap::Guard::All, true) || Level35_checkwin1) return;
    Level35_checkwin1 = 1;
    tap::glide(this, Level35_photo2, {a::jumpTo(3.0, level::design(400, 280), 40, 3)},
               &HelloWorld::Level35_photo2_spriteMoveFinished, kSilentHop);
}

void HelloWorld::Level35_photo2_spriteMoveFinished(engine::Node*) {
    Anim_circle(400, 280, 0.5f);
    tap::slideInSecondPart({Level35_Menu_2}, "Level35_Sound_2.mp3", kPanelY);
}

// The panel's photos answer only once the first question is solved, until the second is.
void HelloWorld::Level35_photo5CallBack(engine::Node*) {
    if (Level35_checkwin1) tap::wrongTap(Level35_photo5, 400, 100, Level35_checkwin2, tap::Guard::All);
}
void HelloWorld::Level35_photo6CallBack(engine::Node*) {
    if (Level35_checkwin1) tap::wrongTap(Level35_photo6, 620, 100, Level35_checkwin2, tap::Guard::All);
}

void HelloWorld::Level35_photo4CallBack(engine::Node*) {
    if (tap::blocked(tap::Guard::All, true) || !Level35_checkwin1 || Level35_checkwin2) return;
    Level35_checkwin2 = 1;
    tap::glide(this, Level35_photo4,
               {a::jumpTo(3.0, level::design(180, 100), 40, 3),
                a::callback(this, &HelloWorld::Level35_photo4_2spriteMoveFinished), a::delay(0.6)},
               &HelloWorld::Level35_photo4_spriteMoveFinished, kSilentHop);
}

void HelloWorld::Level35_photo4_2spriteMoveFinished(engine::Node*) { Anim_circle(180, 100, 0.5f); }
void HelloWorld::Level35_photo4_spriteMoveFinished(engine::Node*) { Level35_win(); }

void HelloWorld::Level35_win() {
    if (Level35_checkwin1 && Level35_checkwin2) randomCelebration(this);
}
