/*
 * Builds the three screens of a level and handles their taps. The cover resets the stage counter
 * and its next button calls the level's stage B method; the shared stage builder then makes the
 * photo row, starts the blink and adds the hotspots with the same callbacks as the photos. A
 * stage's solved flag, cleared on build and set by the right tap, closes it to further taps.
 */
#include "mechanics/multi_stage.h"

#include <vector>

#include "engine/actions.h"
#include "framework/level_skeleton.h"
#include "mechanics/menu_track.h"
#include "mechanics/tap_choice.h"

namespace stages {

namespace a = engine::actions;

namespace {
// Written by both builders, so it tells which screen was built last but not for which level.
int shown = 0;
// The right photo always ends below the middle photo of the row, wherever that photo is now.
constexpr int kMiddle = 2;
// In design points; multiplied by h1 where the glide target is worked out.
constexpr float kGlideDrop = 100;
constexpr double kGlideSeconds = 2.0;
}  // namespace

const Cover* cover(int level) { return tables::Registry<Cover>::find(level); }

const Stage* stage(int level, int number) {
    for (const Stage& s : members())
        if (s.level == level && s.stage == number) return &s;
    return nullptr;
}

int shownStage() { return shown; }

void buildCover(HelloWorld* layer, const Cover& c) {
    *c.counter = 2;
    level::beginStage(layer, c.level, 1);
    shown = 1;
    const level::Fit fit = level::stageCover(layer, c.picture);
    level::menu(layer, {level::button(layer, c.nextImage, fit, c.next.x, c.next.y, c.nextTapped)});
    level::menu(layer, {level::backButton(layer, fit, 1.0, c.back.x, c.back.y)});
}

void nextTapped(HelloWorld* layer, const Cover& c) {
    if (c.nextWaitsForMenuTrack && menuTrackPlaying()) return;
    (layer->*c.stageB)();
}

void build(HelloWorld* layer, const Stage& s) {
    *s.solved = 0;
    engine::Sprite* background = level::beginStage(layer, s.level, s.stage, s.background);
    shown = s.stage;
    *s.backgroundSlot = background;
    const level::Fit fit = level::fitOf(background);

    std::vector<engine::ImageButton*> row;
    for (int i = 0; i < kPhotos; ++i) {
        *s.photos[i] = level::button(layer, s.images[i], fit, s.rowX[i], s.rowY, s.callbacks[i]);
        row.push_back(*s.photos[i]);
    }
    *s.menu = level::menu(layer, row);
    blink::start({*s.menu}, *s.menu);

    level::menu(layer, {level::backButton(layer, fit, s.backFactor, s.back.x, s.back.y)});

    std::vector<engine::ImageButton*> spots;
    for (int i = 0; i < kPhotos; ++i) {
        *s.hotspots[i] = level::button(layer, s.blink->hotspotImage, fit, s.rowX[i], s.rowY, s.callbacks[i]);
        spots.push_back(*s.hotspots[i]);
    }
    level::menu(layer, spots);
}

void tap(HelloWorld* layer, const Stage& s, int k) {
    // The solved flag is set before the glide starts, so taps during its two seconds end here.
    if (*s.solved || menuTrackPlaying()) return;
    engine::ImageButton* photo = *s.photos[k - 1];
    if (k != s.right) {
        // The home position comes from the table, not from the photo, so a shake begun during
        // another one still ends in the row.
        tap::shake(photo, s.rowX[k - 1], s.rowY);
    } else {
        *s.solved = 1;
        // When the right photo is itself the middle one, this is its own position and it moves
        // straight down.
        const engine::Vec2 middle = (*s.photos[kMiddle])->position();
        tap::glide(layer, photo, {a::moveTo(kGlideSeconds, {middle.x, middle.y - kGlideDrop * h1})}, s.glideEnded);
    }
    blink::stop({*s.menu}, *s.menu, s.blink->stopSeconds);
}

}  // namespace stages
