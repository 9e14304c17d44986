// Level 46, played in three stages: a picture with a next button at the right edge, then two
// rows of five photos in which the child finds the right one (photo 4, then photo 2).
#include "framework/anim_state.h"
#include "levels/page3/page3_globals.h"
#include "mechanics/celebration.h"
#include "mechanics/multi_stage.h"

namespace {

using H = HelloWorld;

// The attention blink: how its stop blink lasts, and the hotspot image.
const blink::Member kBlinkB{46, "46B", 0.2, "Blink_2.png"};
// Objects at namespace scope in one file are initialised in the order they are declared, so
// kBlinkB has to stay above the registration that receives it.
const blink::Registration registeredB{kBlinkB};
const blink::Member kBlinkC{46, "46C", 0.2, "Blink_2.png"};
const blink::Registration registeredC{kBlinkC};

// The lambda runs once, on the spot, so the table can be filled field by field and still end up
// const.
const stages::Cover kCover = [] {
    stages::Cover c;
    c.level = 46;
    c.counter = &currentLevel46;
    c.picture = "Level46_bg_1.png";
    c.nextImage = "Level46_next.png";
    c.next = {700, 240};
    // The button leads back into this table: the method named here hands kCover to
    // stages::nextTapped, and stageB below names the method that builds the second stage from
    // kStageB.
    c.nextTapped = &H::Level46A_photo1CallBack;
    c.nextWaitsForMenuTrack = true;
    c.back = {50, 435};
    c.stageB = &H::Level46B;
    return c;
}();
const stages::CoverRegistration registeredCover{kCover};

const std::array<const char*, stages::kPhotos> kImages = {"Level46_1.png", "Level46_2.png", "Level46_3.png",
                                                          "Level46_4.png", "Level46_5.png"};
// Photo K has its x at 80 + 160 * (K - 1): photo 2 at 240, photo 4 at 560. Both stages use this
// row, since kStageC copies it.
const std::array<float, stages::kPhotos> kRowX = {80, 240, 400, 560, 720};

const stages::Stage kStageB = [] {
    stages::Stage s;
    s.level = 46;
    s.stage = 2;
    s.blink = &kBlinkB;
    s.background = "Level46_bg_2.png";
    s.backgroundSlot = &Level46B_pSprite;
    s.images = kImages;
    s.rowX = kRowX;
    s.rowY = 260;
    s.photos = {&Level46B_photo1, &Level46B_photo2, &Level46B_photo3, &Level46B_photo4, &Level46B_photo5};
    s.hotspots = {&Level46B_blink1, &Level46B_blink2, &Level46B_blink3, &Level46B_blink4, &Level46B_blink5};
    // Entry K - 1 in photos, hotspots and callbacks belongs to photo K, and the callback at that
    // place passes K to stages::tap. Reordering one list without the others would pair a button
    // with another photo's number.
    s.callbacks = {&H::Level46B_photo1CallBack, &H::Level46B_photo2CallBack, &H::Level46B_photo3CallBack,
                   &H::Level46B_photo4CallBack, &H::Level46B_photo5CallBack};
    s.menu = &Level46B_Menu;
    s.solved = &Level46B_photo1_win;
    // Counts from 1 like the numbers the callbacks pass, so 4 means Level46_4.png, the fourth
    // image, at x 560.
    s.right = 4;
    s.glideEnded = &H::Level46B_photo4_spriteMoveFinished;
    s.back = {50, 435};
    return s;
}();
const stages::Registration registeredStageB{kStageB};

// Starts as a copy, so level, images, rowX and rowY carry over and the other fields set for stage
// B are replaced below. A field added to kStageB later applies here too unless it is overridden.
const stages::Stage kStageC = [] {
    stages::Stage s = kStageB;
    s.stage = 3;
    s.blink = &kBlinkC;
    s.background = "Level46_bg_3.png";
    s.backgroundSlot = &Level46C_pSprite;
    s.photos = {&Level46C_photo1, &Level46C_photo2, &Level46C_photo3, &Level46C_photo4, &Level46C_photo5};
    s.hotspots = {&Level46C_blink1, &Level46C_blink2, &Level46C_blink3, &Level46C_blink4, &Level46C_blink5};
    s.callbacks = {&H::Level46C_photo1CallBack, &H::Level46C_photo2CallBack, &H::Level46C_photo3CallBack,
                   &H::Level46C_photo4CallBack, &H::Level46C_photo5CallBack};
    s.menu = &Level46C_Menu;
    s.solved = &Level46C_photo1_win;
    s.right = 2;
    s.glideEnded = &H::Level46C_photo2_spriteMoveFinished;
    s.back = {53, 438};
    return s;
}();
const stages::Registration registeredStageC{kStageC};

}  // namespace

void HelloWorld::Level46A() { stages::buildCover(this, kCover); }
void HelloWorld::Level46A_photo1CallBack(engine::Node*) { stages::nextTapped(this, kCover); }

void HelloWorld::Level46B() { stages::build(this, kStageB); }
void HelloWorld::Level46B_photo1CallBack(engine::Node*) { stages::tap(this, kStageB, 1); }
void HelloWorld::Level46B_photo2CallBack(engine::Node*) { stages::tap(this, kStageB, 2); }
void HelloWorld::Level46B_photo3CallBack(engine::Node*) { stages::tap(this, kStageB, 3); }
void HelloWorld::Level46B_photo4CallBack(engine::Node*) { stages::tap(this, kStageB, 4); }
void HelloWorld::Level46B_photo5CallBack(engine::Node*) { stages::tap(this, kStageB, 5); }
void HelloWorld::Level46B_photo4_spriteMoveFinished(engine::Node*) { randomCelebration(this); }

void HelloWorld::Level46C() { stages::build(this, kStageC); }
// These pass kStageC, where right is 2: Level46_2.png, a wrong answer in stage B, is the answer
// here.
void HelloWorld::Level46C_photo1CallBack(engine::Node*) { stages::tap(this, kStageC, 1); }
void HelloWorld::Level46C_photo2CallBack(engine::Node*) { stages::tap(this, kStageC, 2); }
void HelloWorld::Level46C_photo3CallBack(engine::Node*) { stages::tap(this, kStageC, 3); }
void HelloWorld::Level46C_photo4CallBack(engine::Node*) { stages::tap(this, kStageC, 4); }
void HelloWorld::Level46C_photo5CallBack(engine::Node*) { stages::tap(this, kStageC, 5); }
void HelloWorld::Level46C_photo2_spriteMoveFinished(engine::Node*) { randomCelebration(this); }
