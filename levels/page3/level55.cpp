// Level 55: in each row of three, find the one that is different. A right photo hops in place,
// then its circle shows. The wrong photos stop by flags of their own: photos 1 and 4 once the
// lower row is solved, photo 2 once the upper row is, photo 6 never.
#include "engine/actions.h"
#include "engine/audio.h"
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"
#include "mechanics/celebration.h"
#include "mechanics/photo_table.h"
#include "mechanics/tap_choice.h"

namespace a = engine::actions;

namespace {

// Three hops of 20 pixels where the photo stands, 1 s, with no sound of their own; the flag is
// set at the tap, so a second tap during the hops does nothing.
void hop(HelloWorld* layer, engine::ImageButton* photo, Flag& flag, tap::NodeMethod finished) {
    if (flag || tap::blocked(tap::Guard::All, true)) return;
    flag = 1;
    tap::glide(layer, photo, {a::jumpTo(1.0, photo->position(), 20, 3)}, finished,
               {/*stopEffects=*/false, /*rightSound=*/false});
}

}  // namespace

void HelloWorld::Level55() {
    Level55_checkwin1 = Level55_checkwin2 = 0;
    Level55_pSprite = level::begin(this, 55, "Level55_bg.png");
    const level::Fit fit = level::fitOf(Level55_pSprite);
    using H = HelloWorld;
    level::menu(this, layout::buttons(this, fit,
                                      {{&Level55_photo1, "Level55_1.png", 300, 280, &H::Level55_photo1CallBack},
                                       {&Level55_photo2, "Level55_2.png", 460, 280, &H::Level55_photo2CallBack},
                                       {&Level55_photo3, "Level55_3.png", 620, 280, &H::Level55_photo3CallBack},
                                       {&Level55_photo4, "Level55_4.png", 300, 100, &H::Level55_photo4CallBack},
                                       {&Level55_photo5, "Level55_5.png", 460, 100, &H::Level55_photo5CallBack},
                                       {&Level55_photo6, "Level55_6.png", 620, 100, &H::Level55_photo6CallBack}}));
    level::menu(this, {level::backButton(this, fit, 0.9, 750, 440)});
}

void HelloWorld::Level55_photo1CallBack(engine::Node*) {
    tap::wrongTap(Level55_photo1, 300, 280, Level55_checkwin2, tap::Guard::All);
}
void HelloWorld::Level55_photo2CallBack(engine::Node*) {
    tap::wrongTap(Level55_photo2, 460, 280, Level55_checkwin1, tap::Guard::All);
}
void HelloWorld::Level55_photo4CallBack(engine::Node*) {
    tap::wrongTap(Level55_photo4, 300, 100, Level55_checkwin2, tap::Guard::All);
}
void HelloWorld::Level55_photo6CallBack(engine::Node*) {
    tap::wrongTap(Level55_photo6, 620, 100, /*solved=*/0, tap::Guard::All);
}

void HelloWorld::Level55_photo3CallBack(engine::Node*) {
    hop(this, Level55_photo3, Level55_checkwin1, &HelloWorld::Level55_photo3_spriteMoveFinished);
}
void HelloWorld::Level55_photo3_spriteMoveFinished(engine::Node*) {
    Anim_circle(620, 280, 0.5f);
    Level55_win();
}
void HelloWorld::Level55_photo5CallBack(engine::Node*) {
    hop(this, Level55_photo5, Level55_checkwin2, &HelloWorld::Level55_photo5_spriteMoveFinished);
}
void HelloWorld::Level55_photo5_spriteMoveFinished(engine::Node*) {
    Anim_circle(460, 100, 0.5f);
    Level55_win();
}

void HelloWorld::Level55_win() {
    if (!(Level55_checkwin1 && Level55_checkwin2)) return;
    engine::AudioEngine::instance().stopAllEffects();
    randomCelebration(this);
}
