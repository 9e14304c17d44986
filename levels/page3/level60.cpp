// Level 60, the last level: find the two toys; then a kitchen panel slides in from the right
// with a second question, the two things we eat with. The same kinds of things swap roles, so
// the child has to listen. Its pass returns to the level select, with every level open.
#include "engine/audio.h"
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"
#include "mechanics/celebration.h"
#include "mechanics/photo_table.h"
#include "mechanics/tap_choice.h"

namespace {

bool firstSetFound() { return Level60_win1 && Level60_win2; }

// A first-set answer: marks once; the answer that completes the set brings in the second, once.
void firstSetAnswer(HelloWorld* layer, Flag& check, Flag& win, float x, float y) {
    if (tap::blocked(tap::Guard::All, true)) return;
    if (!check) {
        check = 1;
        layer->Anim_circle(x, y, 0.5f);
        win = 1;
    }
    if (!firstSetFound() || Level60_Set2_Displayed) return;
    Level60_Set2_Displayed = 1;
    using H = HelloWorld;
    Level60_bg_2 = tap::secondPart(layer, level::fitOf(Level60_pSprite), "Level60_bg_2.png",
                                   {{&Level60_photo5, "Level60_5.png", 130, 90, &H::Level60_photo5CallBack},
                                    {&Level60_photo6, "Level60_6.png", 310, 90, &H::Level60_photo6CallBack},
                                    {&Level60_photo7, "Level60_7.png", 490, 90, &H::Level60_photo7CallBack},
                                    {&Level60_photo8, "Level60_8.png", 670, 90, &H::Level60_photo8CallBack}},
                                   "Level60_Sound_2.mp3");
}

// A second-set answer counts only once the first set is found, and only once itself.
void secondSetAnswer(HelloWorld* layer, Flag& check, Flag& win, float x, float y) {
    if (tap::blocked(tap::Guard::All, true) || !firstSetFound() || win || check) return;
    check = 1;
    layer->Anim_circle(x, y, 0.5f);
    win = 1;
    layer->Level60_win();
}

// A wrong photo of the second set shakes from the time it is shown until both its answers are.
void secondSetWrong(engine::ImageButton* photo, float x, float y) {
    if (firstSetFound()) tap::wrongTap(photo, x, y, Level60_win3 && Level60_win4, tap::Guard::All);
}

}  // namespace

void HelloWorld::Level60() {
    Level60_Check1 = Level60_Check2 = Level60_Check3 = Level60_Check4 = 0;
    Level60_Check5 = Level60_Check6 = Level60_Check7 = Level60_Check8 = 0;
    Level60_win1 = Level60_win2 = Level60_win3 = Level60_win4 = 0;
    Level60_Set2_Displayed = 0;
    Level60_pSprite = level::begin(this, 60, "Level60_bg.png");
    const level::Fit fit = level::fitOf(Level60_pSprite);
    using H = HelloWorld;
    level::menu(this, layout::buttons(this, fit,
                                      {{&Level60_photo1, "Level60_1.png", 130, 290, &H::Level60_photo1CallBack},
                                       {&Level60_photo2, "Level60_2.png", 310, 290, &H::Level60_photo2CallBack},
                                       {&Level60_photo3, "Level60_3.png", 490, 290, &H::Level60_photo3CallBack},
                                       {&Level60_photo4, "Level60_4.png", 670, 290, &H::Level60_photo4CallBack}}));
    level::menu(this, {level::backButton(this, fit, 1.0, 750, 435)});
}

void HelloWorld::Level60_photo1CallBack(engine::Node*) {
    firstSetAnswer(this, Level60_Check1, Level60_win1, 130, 290);
}
void HelloWorld::Level60_photo3CallBack(engine::Node*) {
    firstSetAnswer(this, Level60_Check3, Level60_win2, 490, 290);
}
void HelloWorld::Level60_photo2CallBack(engine::Node*) {
    tap::wrongTap(Level60_photo2, 310, 290, firstSetFound(), tap::Guard::All);
}
void HelloWorld::Level60_photo4CallBack(engine::Node*) {
    tap::wrongTap(Level60_photo4, 670, 290, firstSetFound(), tap::Guard::All);
}

void HelloWorld::Level60_photo5CallBack(engine::Node*) {
    secondSetAnswer(this, Level60_Check5, Level60_win3, 130, 90);
}
void HelloWorld::Level60_photo7CallBack(engine::Node*) {
    secondSetAnswer(this, Level60_Check7, Level60_win4, 490, 90);
}
void HelloWorld::Level60_photo6CallBack(engine::Node*) { secondSetWrong(Level60_photo6, 310, 90); }
void HelloWorld::Level60_photo8CallBack(engine::Node*) { secondSetWrong(Level60_photo8, 670, 90); }

void HelloWorld::Level60_win() {
    if (!(Level60_win1 && Level60_win2 && Level60_win3 && Level60_win4)) return;
    engine::AudioEngine::instance().stopAllEffects();
    randomCelebration(this);
}
