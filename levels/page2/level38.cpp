// Level 38: two columns of three photos, each a question of its own; a column's wrong photos stop
// reacting once its right photo is found, while the other column's still shake.
#include "engine/audio.h"
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"
#include "mechanics/celebration.h"
#include "mechanics/photo_table.h"
#include "mechanics/tap_choice.h"

void HelloWorld::Level38() {
    // One flag for each column: 1 for the left, 2 for the right. Both are cleared on entry,
    // because a leftover 1 would silence that column's wrong photos and count its question as
    // answered.
    Level38_checkwin1 = Level38_checkwin2 = 0;
    Level38_pSprite = level::begin(this, 38, "Level38_bg.png");
    const level::Fit fit = level::fitOf(Level38_pSprite);
    using H = HelloWorld;
    // The bottom photos are not level: photo 3 is at y 75 and photo 6 at 70. The callbacks repeat
    // these values.
    level::menu(this, layout::buttons(this, fit,
                                      {{&Level38_photo1, "Level38_1.png", 200, 290, &H::Level38_photo1CallBack},
                                       {&Level38_photo2, "Level38_2.png", 200, 180, &H::Level38_photo2CallBack},
                                       {&Level38_photo3, "Level38_3.png", 200, 75, &H::Level38_photo3CallBack},
                                       {&Level38_photo4, "Level38_4.png", 600, 290, &H::Level38_photo4CallBack},
                                       {&Level38_photo5, "Level38_5.png", 600, 180, &H::Level38_photo5CallBack},
                                       {&Level38_photo6, "Level38_6.png", 600, 70, &H::Level38_photo6CallBack}}));
    level::menu(this, {level::backButton(this, fit, 0.9, 747, 440)});
}

// The left column passes checkwin1 alone. With the right column's flag here, these photos would
// stop shaking when photo 5 is found, though their own question is still open.
void HelloWorld::Level38_photo1CallBack(engine::Node*) {
    tap::wrongTap(Level38_photo1, 200, 290, Level38_checkwin1, tap::Guard::All);
}
void HelloWorld::Level38_photo2CallBack(engine::Node*) {
    tap::wrongTap(Level38_photo2, 200, 180, Level38_checkwin1, tap::Guard::All);
}
void HelloWorld::Level38_photo4CallBack(engine::Node*) {
    tap::wrongTap(Level38_photo4, 600, 290, Level38_checkwin2, tap::Guard::All);
}
void HelloWorld::Level38_photo6CallBack(engine::Node*) {
    tap::wrongTap(Level38_photo6, 600, 70, Level38_checkwin2, tap::Guard::All);
}
// Photo 3 answers the left column and sets only that flag, so the columns can be solved in either
// order.
void HelloWorld::Level38_photo3CallBack(engine::Node*) {
    tap::markOnce(this, Level38_checkwin1, {{200, 75, 0.5f}}, &HelloWorld::Level38_win, tap::Guard::All);
}
void HelloWorld::Level38_photo5CallBack(engine::Node*) {
    tap::markOnce(this, Level38_checkwin2, {{600, 180, 0.5f}}, &HelloWorld::Level38_win, tap::Guard::All);
}

void HelloWorld::Level38_win() {
    // Reached from both right photos. If photo 3 is found first the flags are 1 and 0 and nothing
    // happens yet; photo 5 then makes it 1 and 1 and the celebration starts.
    if (!(Level38_checkwin1 && Level38_checkwin2)) return;
    // Cuts the effects still playing from the last find, before the celebration begins.
    engine::AudioEngine::instance().stopAllEffects();
    randomCelebration(this);
}
