// Level 42, played in three stages.
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"

void HelloWorld::Level42A() {
    level::beginStage(this, 42, 1);
    // Stage A's full-screen picture is a button without callback, fitted by its own image.
    auto* picture = engine::ImageButton::create("Level42_bg_1.png", "Level42_bg_1.png");
    const level::Fit fit = level::fitOf(picture);
    level::applyFit(picture, fit);
    picture->setPosition(size.width / 2, size.height / 2);
    level::menu(this, {picture});
    level::menu(this, {level::backButton(this, fit, 1.0, 50, 435)});
}

void HelloWorld::Level42B() {
    level::beginStage(this, 42, 2);
    Level42B_pSprite = level::addBackground(this, "Level42_bg_2.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level42B_pSprite), 0.9, 53, 440)});
}

void HelloWorld::Level42C() {
    level::beginStage(this, 42, 3);
    Level42C_pSprite = level::addBackground(this, "Level42_bg_3.png");
    level::menu(this, {level::backButton(this, level::fitOf(Level42C_pSprite), 0.9, 53, 440)});
}
