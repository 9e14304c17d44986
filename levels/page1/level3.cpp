// Level 3: one right photo of three; it flies to where its copy stood and turns a full circle.
#include "engine/actions.h"
#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"
#include "mechanics/celebration.h"
#include "mechanics/photo_table.h"
#include "mechanics/tap_choice.h"

namespace a = engine::actions;

void HelloWorld::Level3() {
    // Cleared on each entry, since the global keeps its value from an earlier visit and would
    // block the right photo from the start.
    Level3_checkwin = 0;
    Level3_pSprite = level::begin(this, 3, "Level3_bg.png");
    const level::Fit fit = level::fitOf(Level3_pSprite);
    const auto photos =
        layout::buttons(this, fit,
                        {{&Level3_photo1, "Level3_1.png", 680, 315, &HelloWorld::Level3_photo1CallBack},
                         {&Level3_photo2, "Level3_2.png", 680, 190, &HelloWorld::Level3_photo2CallBack},
                         {&Level3_photo3, "Level3_3.png", 680, 65, &HelloWorld::Level3_photo3CallBack}});
    level::menu(this, layout::join({level::backButton(this, fit, 1.0, 52, 435)}, photos));
    // Shows the same picture as photo 2 but as a plain sprite without a callback. The right
    // photo's callback needs this pointer later to move the copy away.
    layout::sprites(this, fit, {{&Level3_photo4, "Level3_2.png", 420, 190}});
}

// The coordinates handed to wrongTap are the photo's own place in Level3(), so the two have to be
// changed together.
void HelloWorld::Level3_photo1CallBack(engine::Node*) {
    tap::wrongTap(Level3_photo1, 680, 315, Level3_checkwin, tap::Guard::None);
}

void HelloWorld::Level3_photo3CallBack(engine::Node*) {
    tap::wrongTap(Level3_photo3, 680, 65, Level3_checkwin, tap::Guard::None);
}

void HelloWorld::Level3_photo2CallBack(engine::Node*) {
    // A second tap would start the glide again while the first is under way. The flag is set
    // before the flight begins, which closes that gap.
    if (Level3_checkwin) return;
    Level3_checkwin = 1;
    level::park(Level3_photo4, {3000, 3000});
    // The turn is given as two absolute angles, 180 and then 360, so the photo ends upright again.
    // The move ends at y 150, 40 below where the copy stood.
    tap::glide(this, Level3_photo2,
               {a::moveTo(0.5, level::design(420, 150)), a::rotateTo(0.5, 180), a::rotateTo(0.5, 360)},
               &HelloWorld::Level3_photo2_spriteMoveFinished);
}

// Runs as the glide's finish callback, which keeps the celebration out of the tap itself.
void HelloWorld::Level3_photo2_spriteMoveFinished(engine::Node*) { randomCelebration(this); }
