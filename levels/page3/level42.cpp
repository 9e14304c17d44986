// Level 42, played in three stages: a picture with a next button, then two rows of five photos
// in which the child finds the right one (photo 3, then photo 5).
#include "framework/anim_state.h"
#include "levels/page3/page3_globals.h"
#include "mechanics/celebration.h"
#include "mechanics/multi_stage.h"

namespace {

using H = HelloWorld;

// The attention blink: how its stop blink lasts, and the hotspot image.
const blink::Member kBlinkB{42, "42B", 0.2, "Blink_2.png"};
// Statics of one file are initialised from top to bottom, so kBlinkB is complete when this object
// is constructed from it. Nothing else in the file reads the object; it is there for what its
// constructor does.
const blink::Registration registeredB{kBlinkB};
const blink::Member kBlinkC{42, "42C", 0.2, "Blink_2.png"};
const blink::Registration registeredC{kBlinkC};

// The lambda is called on the spot, which lets the struct be filled field by field and still be
// const. The counter is passed by address, so its current value can be reached at any later time.
const stages::Cover kCover = [] {
    stages::Cover c;
    c.level = 42;
    c.counter = &currentLevel42;
    c.picture = "Level42_bg_1.png";
    c.nextImage = "Level42_next.png";
    c.next = {100, 240};
    c.nextTapped = &H::Level42A_photo1CallBack;
    c.back = {50, 435};
    c.stageB = &H::Level42B;
    return c;
}();
const stages::CoverRegistration registeredCover{kCover};

const std::array<const char*, stages::kPhotos> kImages = {"Level42_1.png", "Level42_2.png", "Level42_3.png",
                                                          "Level42_4.png", "Level42_5.png"};
// Evenly spaced by 160: 80 + 4 × 160 = 720. Entry 0 belongs to photo 1, in step with kImages.
const std::array<float, stages::kPhotos> kRowX = {80, 240, 400, 560, 720};

// Uses kBlinkB, kImages and kRowX, so it has to stay below them. It stores addresses of the photo
// pointers, since the buttons do not exist yet at start-up.
const stages::Stage kStageB = [] {
    stages::Stage s;
    s.level = 42;
    s.stage = 2;
    s.blink = &kBlinkB;
    s.background = "Level42_bg_2.png";
    s.backgroundSlot = &Level42B_pSprite;
    s.images = kImages;
    s.rowX = kRowX;
    s.rowY = 290;
    s.photos = {&Level42B_photo1, &Level42B_photo2, &Level42B_photo3, &Level42B_photo4, &Level42B_photo5};
    s.hotspots = {&Level42B_blink1, &Level42B_blink2, &Level42B_blink3, &Level42B_blink4, &Level42B_blink5};
    s.callbacks = {&H::Level42B_photo1CallBack, &H::Level42B_photo2CallBack, &H::Level42B_photo3CallBack,
                   &H::Level42B_photo4CallBack, &H::Level42B_photo5CallBack};
    s.menu = &Level42B_Menu;
    // The solved flag of the whole stage, despite the photo 1 in its name; the right photo is 3.
    s.solved = &Level42B_photo1_win;
    // Counted from 1, like the numbers the tap callbacks pass, so 3 means the third entry of the
    // arrays. The glideEnded method below belongs to the same photo and has to change with it.
    s.right = 3;
    s.glideEnded = &H::Level42B_photo3_spriteMoveFinished;
    s.backFactor = 0.9;
    s.back = {53, 440};
    return s;
}();
const stages::Registration registeredStageB{kStageB};

// Starts as a copy of stage B and replaces what differs. The level number, images, row positions
// and back button carry over, so a change to those in kStageB changes this stage too. A new field
// in kStageB that points to a stage B global must be replaced here, or both stages would share it.
const stages::Stage kStageC = [] {
    stages::Stage s = kStageB;
    s.stage = 3;
    s.blink = &kBlinkC;
    s.background = "Level42_bg_3.png";
    s.backgroundSlot = &Level42C_pSprite;
    s.photos = {&Level42C_photo1, &Level42C_photo2, &Level42C_photo3, &Level42C_photo4, &Level42C_photo5};
    s.hotspots = {&Level42C_blink1, &Level42C_blink2, &Level42C_blink3, &Level42C_blink4, &Level42C_blink5};
    s.callbacks = {&H::Level42C_photo1CallBack, &H::Level42C_photo2CallBack, &H::Level42C_photo3CallBack,
                   &H::Level42C_photo4CallBack, &H::Level42C_photo5CallBack};
    s.menu = &Level42C_Menu;
    s.solved = &Level42C_photo1_win;
    s.right = 5;
    s.glideEnded = &H::Level42C_photo5_spriteMoveFinished;
    return s;
}();
const stages::Registration registeredStageC{kStageC};

}  // namespace

void HelloWorld::Level42A() { stages::buildCover(this, kCover); }
void HelloWorld::Level42A_photo1CallBack(engine::Node*) { stages::nextTapped(this, kCover); }

void HelloWorld::Level42B() { stages::build(this, kStageB); }
// The five callbacks differ only in the number they pass; stages::tap gets the right number from
// the same table.
void HelloWorld::Level42B_photo1CallBack(engine::Node*) { stages::tap(this, kStageB, 1); }
void HelloWorld::Level42B_photo2CallBack(engine::Node*) { stages::tap(this, kStageB, 2); }
void HelloWorld::Level42B_photo3CallBack(engine::Node*) { stages::tap(this, kStageB, 3); }
void HelloWorld::Level42B_photo4CallBack(engine::Node*) { stages::tap(this, kStageB, 4); }
void HelloWorld::Level42B_photo5CallBack(engine::Node*) { stages::tap(this, kStageB, 5); }
void HelloWorld::Level42B_photo3_spriteMoveFinished(engine::Node*) { randomCelebration(this); }

void HelloWorld::Level42C() { stages::build(this, kStageC); }
void HelloWorld::Level42C_photo1CallBack(engine::Node*) { stages::tap(this, kStageC, 1); }
void HelloWorld::Level42C_photo2CallBack(engine::Node*) { stages::tap(this, kStageC, 2); }
void HelloWorld::Level42C_photo3CallBack(engine::Node*) { stages::tap(this, kStageC, 3); }
void HelloWorld::Level42C_photo4CallBack(engine::Node*) { stages::tap(this, kStageC, 4); }
void HelloWorld::Level42C_photo5CallBack(engine::Node*) { stages::tap(this, kStageC, 5); }
void HelloWorld::Level42C_photo5_spriteMoveFinished(engine::Node*) { randomCelebration(this); }
