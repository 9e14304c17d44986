// Level 1: three covers, all right; each fades away and the picture under it glides to the
// middle of the screen. The rainbow follows when all three pictures have arrived.
#include "engine/actions.h"
#include "engine/audio.h"
#include "framework/anim_state.h"
#include "framework/level_skeleton.h"
#include "framework/sound.h"
#include "levels/page1/page1_globals.h"
#include "mechanics/photo_table.h"
#include "mechanics/tap_choice.h"

namespace a = engine::actions;

void HelloWorld::Level1() {
    Level1_checkwin1 = Level1_checkwin2 = Level1_checkwin3 = 0;
    Level1_pSprite = level::begin(this, 1, "Level1_bg.png");
    const level::Fit fit = level::fitOf(Level1_pSprite);
    layout::sprites(this, fit,
                    {{&Level1_photo4, "Level1_2.png", 280, 320},
                     {&Level1_photo5, "Level1_2.png", 510, 320},
                     {&Level1_photo6, "Level1_2.png", 700, 100}});
    const auto photos =
        layout::buttons(this, fit,
                        {{&Level1_photo1, "Level1_1.png", 280, 320, &HelloWorld::Level1_photo1CallBack},
                         {&Level1_photo2, "Level1_1.png", 510, 320, &HelloWorld::Level1_photo2CallBack},
                         {&Level1_photo3, "Level1_1.png", 700, 100, &HelloWorld::Level1_photo3CallBack}});
    level::menu(this, layout::join({level::backButton(this, fit, 1.0, 50, 430)}, photos));
}

namespace {

// The cover fades; the picture glides to the window centre. The sub-goal is recorded on arrival,
// so a second tap before then plays the sound and the glide again.
void uncover(HelloWorld* layer, Flag flag, engine::ImageButton* cover, engine::Sprite* picture,
             tap::NodeMethod arrived) {
    if (flag) return;
    cover->runAction(a::fadeOut(0.5));
    tap::glide(layer, picture, {a::moveTo(1.0, {size.width / 2, size.height / 2})}, arrived, {false, true});
}

// Level 1 celebrates with the rainbow only: a second arrival once it runs must not cut its cheer.
void arrive(HelloWorld* layer, Flag& flag) {
    if (AnimRunning || rainbow_Anim_Running) return;
    flag = 1;
    layer->Level1_win();
}

}  // namespace

void HelloWorld::Level1_photo1CallBack(engine::Node*) {
    uncover(this, Level1_checkwin1, Level1_photo1, Level1_photo4, &HelloWorld::Level1_photo1_spriteMoveFinished);
}
void HelloWorld::Level1_photo2CallBack(engine::Node*) {
    uncover(this, Level1_checkwin2, Level1_photo2, Level1_photo5, &HelloWorld::Level1_photo2_spriteMoveFinished);
}
void HelloWorld::Level1_photo3CallBack(engine::Node*) {
    uncover(this, Level1_checkwin3, Level1_photo3, Level1_photo6, &HelloWorld::Level1_photo3_spriteMoveFinished);
}
void HelloWorld::Level1_photo1_spriteMoveFinished(engine::Node*) { arrive(this, Level1_checkwin1); }
void HelloWorld::Level1_photo2_spriteMoveFinished(engine::Node*) { arrive(this, Level1_checkwin2); }
void HelloWorld::Level1_photo3_spriteMoveFinished(engine::Node*) { arrive(this, Level1_checkwin3); }

void HelloWorld::Level1_win() {
    if (!(Level1_checkwin1 && Level1_checkwin2 && Level1_checkwin3)) return;
    engine::AudioEngine::instance().stopAllEffects();
    Anim_rainbow();
}
