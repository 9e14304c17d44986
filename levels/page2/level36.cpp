// Level 36: six photos in two rows; the four corner photos are right and all must be found, the
// two middle ones are wrong.
#include "engine/audio.h"
#include "framework/level_skeleton.h"
#include "levels/page2/page2_globals.h"
#include "mechanics/celebration.h"
#include "mechanics/photo_table.h"
#include "mechanics/tap_choice.h"

namespace {

// Serves both as the switch that silences the wrong photos and as the condition for the win, so
// the two cannot disagree. Three flags out of four still give false.
bool allFound() { return Level36_checkwin1 && Level36_checkwin2 && Level36_checkwin3 && Level36_checkwin4; }

}  // namespace

void HelloWorld::Level36() {
    // The flags outlive the level, so all four are cleared on entry; one left at 1 would count its
    // photo as found before it is tapped.
    Level36_checkwin1 = Level36_checkwin2 = Level36_checkwin3 = Level36_checkwin4 = 0;
    Level36_pSprite = level::begin(this, 36, "Level36_bg.png");
    const level::Fit fit = level::fitOf(Level36_pSprite);
    using H = HelloWorld;
    // Photo 5 sits at y 110 while its neighbours are at 100. The callbacks repeat these places for
    // the shake and the circles, so a change here has to be made there too.
    level::menu(this, layout::buttons(this, fit,
                                      {{&Level36_photo1, "Level36_1.png", 200, 290, &H::Level36_photo1CallBack},
                                       {&Level36_photo2, "Level36_2.png", 400, 290, &H::Level36_photo2CallBack},
                                       {&Level36_photo3, "Level36_3.png", 600, 290, &H::Level36_photo3CallBack},
                                       {&Level36_photo4, "Level36_4.png", 200, 100, &H::Level36_photo4CallBack},
                                       {&Level36_photo5, "Level36_5.png", 400, 110, &H::Level36_photo5CallBack},
                                       {&Level36_photo6, "Level36_6.png", 600, 100, &H::Level36_photo6CallBack}}));
    level::menu(this, {level::backButton(this, fit, 0.9, 747, 440)});
}

void HelloWorld::Level36_photo2CallBack(engine::Node*) {
    // allFound() is evaluated at the moment of the tap, so this photo shakes until the fourth
    // corner has been found.
    tap::wrongTap(Level36_photo2, 400, 290, allFound(), tap::Guard::All);
}
void HelloWorld::Level36_photo5CallBack(engine::Node*) {
    tap::wrongTap(Level36_photo5, 400, 110, allFound(), tap::Guard::All);
}

// The flags are numbered in the order of the right photos.
void HelloWorld::Level36_photo1CallBack(engine::Node*) {
    tap::markOnce(this, Level36_checkwin1, {{200, 290, 0.5f}}, &HelloWorld::Level36_win, tap::Guard::All);
}
// From here on photo and flag numbers differ: photo 3 sets flag 2, photo 4 flag 3 and photo 6 flag
// 4. Using flag 3 here would let photos 3 and 4 count as one and leave flag 2 at 0, and the level
// could not be won.
void HelloWorld::Level36_photo3CallBack(engine::Node*) {
    tap::markOnce(this, Level36_checkwin2, {{600, 290, 0.5f}}, &HelloWorld::Level36_win, tap::Guard::All);
}
void HelloWorld::Level36_photo4CallBack(engine::Node*) {
    tap::markOnce(this, Level36_checkwin3, {{200, 100, 0.5f}}, &HelloWorld::Level36_win, tap::Guard::All);
}
void HelloWorld::Level36_photo6CallBack(engine::Node*) {
    tap::markOnce(this, Level36_checkwin4, {{600, 100, 0.5f}}, &HelloWorld::Level36_win, tap::Guard::All);
}

// The last circle has just started; its sound is cut here.
void HelloWorld::Level36_win() {
    // Each corner photo passes this function to markOnce, so the first three finds end here, in
    // whatever order they come.
    if (!allFound()) return;
    engine::AudioEngine::instance().stopAllEffects();
    randomCelebration(this);
}
