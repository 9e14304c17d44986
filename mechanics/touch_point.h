#pragma once
// Where a touch lands, in layer pixels with the origin at the bottom left.

#include "engine/layer.h"

namespace touch {

struct Point {
    int x = 0;
    int y = 0;
};

/// The touch point of a view location (origin top-left) in a window `windowHeight` pixels high:
/// x truncated; y flipped, except that a touch on or below the bottom edge keeps its view y.
Point fromView(engine::Vec2 view, float windowHeight);

/// The touch point of one touch of the set (the game is played with one finger); (0, 0) for an
/// empty set.
Point of(const engine::TouchSet& touches);

}  // namespace touch
