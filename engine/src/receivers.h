#pragma once
// Who hears a touch in the running scene: its shown menus and its layers, topmost first (the
// reverse of drawing order). Touch dispatch and the keyboard focus walk the same lists.

#include <memory>
#include <vector>

#include "engine/layer.h"
#include "engine/menu.h"

namespace engine {

struct Receivers {
    std::vector<std::shared_ptr<Menu>> menus;  // only menus visible along their whole path
    std::vector<std::shared_ptr<Layer>> layers;
};

Receivers receiversOf(Scene* scene);

/// True when the node and every ancestor are visible.
bool shownInTree(const Node& node);

/// The item of the first menu (topmost first) that claims a touch beginning at `world`, or null.
ImageButton* claimantAt(const std::vector<std::shared_ptr<Menu>>& menus, Vec2 world);

}  // namespace engine
