#pragma once
// Multi-stage puzzles: one level number played as three screens. Stage A is a full-screen picture
// with a next button; stages B and C show five photos in a row that blink until the first tap,
// with a hotspot over each. A wrong photo shakes; the right one glides below the middle of the
// row and a celebration follows, whose pass opens stage C or the level after (the pass flow
// decides by the level's stage counter).
//
// A level file describes its cover and its two stages as tables and registers them; its named
// callbacks call into the reactions here.

#include <array>

#include "core/HelloWorld.h"
#include "core/globals.h"
#include "mechanics/attention_blink.h"
#include "mechanics/level_tables.h"
#include "mechanics/photo_table.h"

namespace stages {

/// Stage A: the level's picture, its next button and its back button.
struct Cover {
    int level = 0;
    int* counter = nullptr;        // the level's stage counter
    const char* picture = nullptr;  // fitted by its own image size
    const char* nextImage = nullptr;
    engine::Vec2 next{};                  // design point of the next button
    layout::Callback nextTapped = nullptr;  // LevelNA_photo1CallBack
    bool nextWaitsForMenuTrack = false;   // the next button does nothing while a menu track plays
    engine::Vec2 back{};
    void (HelloWorld::*stageB)() = nullptr;
};

inline constexpr int kPhotos = 5;

/// Stage B or C: its background, the row of photos, the right one and where the back button goes.
struct Stage {
    int level = 0;
    int stage = 0;  // 2 for B, 3 for C: the prompt "LevelN_Sound_<stage>.mp3"
    const blink::Member* blink = nullptr;  // stop duration and hotspot image
    const char* background = nullptr;
    engine::Sprite** backgroundSlot = nullptr;
    std::array<const char*, kPhotos> images{};
    std::array<float, kPhotos> rowX{};
    float rowY = 0;
    std::array<engine::ImageButton**, kPhotos> photos{};
    std::array<engine::ImageButton**, kPhotos> hotspots{};
    std::array<layout::Callback, kPhotos> callbacks{};
    engine::Menu** menu = nullptr;  // its tag is the blink stop marker
    Flag* solved = nullptr;
    int right = 0;  // photo number 1 … 5
    layout::Callback glideEnded = nullptr;
    double backFactor = 1.0;
    engine::Vec2 back{};
};

/// A level file registers its tables with `const stages::CoverRegistration c{kCover};` and
/// `const stages::Registration b{kStageB};`.
using CoverRegistration = tables::Registry<Cover>::Registration;
using Registration = tables::Registry<Stage>::Registration;
inline const tables::Registry<Cover>::List& covers() { return tables::Registry<Cover>::all(); }
inline const tables::Registry<Stage>::List& members() { return tables::Registry<Stage>::all(); }
const Cover* cover(int level);
/// Stage 2 (B) or 3 (C) of the level, or null.
const Stage* stage(int level, int number);

/// Builds stage A into the cleared layer; every play of the level starts here, so the counter
/// goes back to "stage C next".
void buildCover(HelloWorld* layer, const Cover& c);
/// The next button: builds stage B at once (unless it waits for the menu track).
void nextTapped(HelloWorld* layer, const Cover& c);

/// Builds stage B or C into the cleared layer, open and blinking.
void build(HelloWorld* layer, const Stage& s);
/// A tap on photo k (1 … 5) or its hotspot.
void tap(HelloWorld* layer, const Stage& s, int k);

/// Which screen was built last: 1 (stage A), 2, 3; 0 before any. Meaningful while its level is
/// on show, which is how a player tells the screens of one level number apart.
int shownStage();

}  // namespace stages
