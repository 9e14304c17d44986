#pragma once
// A 2D affine transform (x' = a·x + c·y + tx, y' = b·x + d·y + ty), y up.

#include "engine/types.h"

namespace engine {

struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// This transform after `inner` (first inner, then this).
    constexpr Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
};

class Node;
/// The node's own transform: its local space (origin at the lower-left content corner) to its
/// parent's space. Position, then rotation (degrees, clockwise), then scale, about the anchor.
Affine localTransform(const Node& node);
/// Local space of the node to world pixels, through every ancestor.
Affine worldTransform(const Node& node);
/// Axis-aligned box of `rect` (local space) mapped through `t`.
Rect transformedBox(const Affine& t, Rect rect);

}  // namespace engine
