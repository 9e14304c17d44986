/*
 * Keeps one chosen colour in a palette and fills picture areas against it. choose swaps buttons
 * with their chosen looks and rewrites the colour flags; fill tests the flag of the colour an area
 * needs, and allFilled reads the done flags of the areas.
 */
#include "mechanics/colour_fill.h"

#include "engine/actions.h"
#include "engine/audio.h"
#include "framework/sound.h"
#include "mechanics/menu_track.h"

namespace colour {

namespace a = engine::actions;

void choose(const std::vector<Swatch>& palette, int k, engine::Vec2 park) {
    const Swatch& pick = palette[k];
    // A colour that is already chosen has its look in place, so nothing moves.
    if (!*pick.flag) {
        level::park(*pick.button, park);
        (*pick.chosen)->setPosition(level::design(pick.x, pick.y));
    }
    for (int j = 0; j < static_cast<int>(palette.size()); ++j) {
        const Swatch& other = palette[j];
        if (j == k || !*other.flag) continue;
        (*other.button)->setPosition(level::design(other.x, other.y));
        level::park(*other.chosen, park);
    }
    // The flags change last because the loop above still reads the old ones to find the looks to
    // take back.
    for (int j = 0; j < static_cast<int>(palette.size()); ++j) *palette[j].flag = j == k ? 1 : 0;
}

int chosenIndex(const std::vector<Swatch>& palette) {
    for (int j = 0; j < static_cast<int>(palette.size()); ++j)
        if (*palette[j].flag) return j;
    return -1;
}

namespace {

engine::ActionPtr spinOf(Spin spin) {
    if (spin == Spin::TwoTurns)
        return a::sequence(
            {a::rotateTo(0.5, 180), a::rotateTo(0.5, 360), a::rotateTo(0.5, 180), a::rotateTo(0.5, 360)});
    return a::sequence({a::rotateTo(1.0, 180), a::rotateTo(1.0, 360)});
}

}  // namespace

bool fill(HelloWorld* layer, const std::vector<Swatch>& palette, const Area& area, const level::Fit& fit, WinCheck win,
          NodeMethod spinEnd) {
    if (!*palette[area.needs].flag || menuTrackPlaying() || *area.done) return false;
    if (area.stopEffectsFirst) engine::AudioEngine::instance().stopAllEffects();
    if (area.sound) sound::play(sound::Right);
    if (area.hide && *area.hide) level::park(*area.hide);
    // Set before `win` runs below, so a check that reads the done flags counts this area too.
    if (!area.flagAtSpinEnd) *area.done = 1;
    engine::Sprite* picture = level::sprite(layer, area.picture, fit, area.x, area.y);
    if (area.spin != Spin::None && spinEnd) {
        picture->runAction(a::sequence({spinOf(area.spin), a::callback(layer, spinEnd)}));
    } else {
        (layer->*win)();
    }
    return true;
}

bool allFilled(const std::vector<Area>& areas) {
    for (const Area& a : areas)
        if (!*a.done) return false;
    return true;
}

}  // namespace colour
