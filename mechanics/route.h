#pragma once
// The route puzzle: a token walks along a fixed route as the child taps its stations in order;
// on arrival at each station an arrow is laid over the leg just travelled, and the arrival at the
// last station starts the celebration. Every tap that does not fit the route (a decoy, the token,
// a station out of turn or already visited) is ignored without a sound.
//
// A station's flag is set at the tap, before the token moves, so the next station can be tapped
// while the token is still on its way: the newer move takes over and the older one still ends
// with its own arrow, so arrows always appear in route order.

#include <vector>

#include "core/HelloWorld.h"
#include "core/globals.h"
#include "engine/sprite.h"
#include "mechanics/level_tables.h"
#include "mechanics/photo_table.h"

namespace route {

/// One leg of the route: the station photo that ends it (its number K), where the token stops,
/// the method called on arrival, and the arrow laid over the leg.
struct Step {
    int station;
    engine::Vec2 stop;  // design point
    layout::Callback arrived;
    engine::Sprite** arrow;
    const char* arrowImage;
    engine::Vec2 arrowAt;  // design point
};

struct Member {
    int level = 0;
    engine::Sprite** background = nullptr;  // for the fit of the arrows
    engine::ImageButton** token = nullptr;
    std::vector<Flag*> flags;  // [K - 1]: every flag the level clears when built
    std::vector<Step> steps;   // in route order
    double legSeconds = 1.0;
};

/// A level file registers its table with `const route::Registration registered{kRoute};`.
using Registration = tables::Registry<Member>::Registration;
inline const tables::Registry<Member>::List& members() { return tables::Registry<Member>::all(); }
inline const Member* member(int level) { return tables::Registry<Member>::find(level); }

/// Clears every flag of the member (done when the level is built).
void clearFlags(const Member& m);
/// A tap on station photo K: accepted only when it is the next station (the first also waits
/// while a menu track plays); the token then moves onto it.
void tapStation(HelloWorld* layer, const Member& m, int station);
/// The token has reached station K: its arrow is laid, and at the last station the celebration starts.
void arrived(HelloWorld* layer, const Member& m, int station);

/// The step that station K ends, or null for a photo that is no station.
const Step* stepOf(const Member& m, int station);

}  // namespace route
