#pragma once
// What a frame draws, in drawing order: every backend walks the scene through this one list.

#include <cstdint>
#include <vector>

#include "engine/affine.h"
#include "engine/texture.h"
#include "engine/types.h"

namespace engine {

class Node;

struct DrawItem {
    const Node* node = nullptr;
    const Texture* texture = nullptr;  // valid (non-empty) texture
    Rect source;                       // pixels of the texture, origin top-left
    Size size;                         // the node's content size
    Affine transform;                  // content rectangle (0, 0, size), y up, to world pixels
    Rect bounds;                       // world box of the drawn rectangle
    std::uint8_t opacity = 255;        // with every ancestor's opacity applied
};

/// Appends what `root` and its subtree draw, in drawing order (z-order, then order of adding).
/// Hidden or fully transparent subtrees are skipped whole; a picture entirely outside the window
/// (0, 0, window) or without a texture is skipped, but its children are still visited.
void collectDrawItems(const Node& root, Size window, std::vector<DrawItem>& out);

}  // namespace engine
