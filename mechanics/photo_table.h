#pragma once
// Layout rows of a level file: each row names the global that keeps the node, its image, its
// design position and (for buttons) its callback. The makers create the nodes in row order with
// the level's fit scale, so a level's layout reads as its table.

#include <initializer_list>
#include <vector>

#include "core/HelloWorld.h"
#include "framework/level_skeleton.h"

namespace layout {

using Callback = void (HelloWorld::*)(engine::Node*);

struct ButtonRow {
    engine::ImageButton** slot;  // may be null: the button is kept by its menu only
    const char* image;
    float x, y;
    Callback callback;  // null: a picture that swallows taps
};

struct SpriteRow {
    engine::Sprite** slot;  // may be null
    const char* image;
    float x, y;
};

/// Image buttons of the rows, in order, not yet in a menu.
std::vector<engine::ImageButton*> buttons(HelloWorld* layer, const level::Fit& fit,
                                          std::initializer_list<ButtonRow> rows);

/// Sprites of the rows, each added to the layer at z-order 0 as it is made.
void sprites(HelloWorld* layer, const level::Fit& fit, std::initializer_list<SpriteRow> rows);

/// `head` followed by `tail`: a menu's items when the back button comes first.
std::vector<engine::ImageButton*> join(std::vector<engine::ImageButton*> head,
                                       const std::vector<engine::ImageButton*>& tail);

}  // namespace layout
