/*
 * Checks station taps against the route order and moves the token, then lays the arrow when the
 * step's callback reports the arrival. The station flags are the only progress kept, so they must
 * be cleared before each play.
 */
#include "mechanics/route.h"

#include "engine/actions.h"
#include "framework/level_skeleton.h"
#include "mechanics/celebration.h"
#include "mechanics/menu_track.h"

namespace route {

namespace a = engine::actions;

namespace {
Flag& flagOf(const Member& m, int station) { return *m.flags[station - 1]; }
}  // namespace

void clearFlags(const Member& m) {
    for (Flag* f : m.flags) *f = 0;
}

const Step* stepOf(const Member& m, int station) {
    for (const Step& s : m.steps)
        if (s.station == station) return &s;
    return nullptr;
}

void tapStation(HelloWorld* layer, const Member& m, int station) {
    const Step* step = stepOf(m, station);
    if (!step || flagOf(m, station)) return;
    // Comparing addresses works because stepOf returns a pointer into the same steps vector.
    if (step == &m.steps.front()) {
        if (menuTrackPlaying()) return;
    } else {
        // Walks every earlier step: the third station needs the flags of the first two.
        for (const Step* before = &m.steps.front(); before != step; ++before)
            if (!flagOf(m, before->station)) return;
    }
    flagOf(m, station) = 1;
    (*m.token)->runAction(a::sequence({a::moveTo(m.legSeconds, level::design(step->stop.x, step->stop.y)),
                                       a::callback(layer, step->arrived)}));
}

void arrived(HelloWorld* layer, const Member& m, int station) {
    const Step* step = stepOf(m, station);
    if (!step) return;
    *step->arrow = level::sprite(layer, step->arrowImage, level::fitOf(*m.background), step->arrowAt.x,
                                 step->arrowAt.y);
    // The last entry of the steps ends the route, so table order decides when the celebration
    // starts.
    if (step == &m.steps.back()) randomCelebration(layer);
}

}  // namespace route
