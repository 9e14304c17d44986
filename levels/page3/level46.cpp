// Level 46, played in three stages.
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"

void HelloWorld::Level46A() {
    level::beginStage(this, 46, 1);
    // Stage A's full-screen picture is a button without callback, fitted by its own image.
    auto* picture = engine::ImageButton::create("Level46_bg_1.png", "Level46_bg_1.png");
    const level::Fit fit = level::fitOf(picture);
    level::applyFit(picture, fit);
    picture->setPosition(size.width / 2, size.height / 2);
    level::menu(this, {picture});
    level::menu(this, {level::backButton(this, fit, 1.0, 50, 435)});
}

void HelloWorld::Level46B() {
    level::beginStage(this, 46, 2);
    Level46B_pSprite = level::addBackground(this, "Level46_bg_2.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level46B_pSprite), 1.0, 50, 435)});
}

void HelloWorld::Level46C() {
    level::beginStage(this, 46, 3);
    Level46C_pSprite = level::addBackground(this, "Level46_bg_3.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level46C_pSprite), 1.0, 53, 438)});
}
