#pragma once
// The attention blink: a level's first buttons blink endlessly until the first qualifying tap,
// which is remembered in the tag of a marker node (0 blinking, 1 stopped). Hotspots lie over the
// blinking buttons so they take taps even while the blink hides them.

#include <initializer_list>
#include <string>
#include <vector>

#include "core/HelloWorld.h"
#include "framework/level_skeleton.h"
#include "mechanics/level_tables.h"
#include "mechanics/photo_table.h"

namespace blink {

/// A member: its level and id ("4", "42B"), the duration of the single blink that ends the
/// attention blink, and its hotspot image.
struct Member {
    int level;
    const char* id;
    double stopSeconds;
    const char* hotspotImage;
};

/// A level file registers its row with `const blink::Registration registered{kBlink};`.
using Registration = tables::Registry<Member>::Registration;
/// Every registered member, in level order.
inline const tables::Registry<Member>::List& members() { return tables::Registry<Member>::all(); }
/// The member with this id, or null.
const Member* member(const std::string& id);

/// Starts the endless 1 s blink on every node of the set and sets the marker's tag to 0.
void start(const std::vector<engine::Node*>& set, engine::Node* marker);

/// The first qualifying tap: when the marker's tag is 0, sets it to 1 and replaces the endless
/// blink of each node by one blink over `seconds`. Later calls do nothing.
void stop(const std::vector<engine::Node*>& set, engine::Node* marker, double seconds);

/// One hotspot per blinking button: its slot, its button's place and its button's callback.
struct Hotspot {
    engine::ImageButton** slot;
    float x, y;
    layout::Callback callback;
};
/// The hotspot menu, added to the layer now (so after every other menu of the level).
engine::Menu* hotspots(HelloWorld* layer, const level::Fit& fit, const char* image,
                       std::initializer_list<Hotspot> spots);

}  // namespace blink
