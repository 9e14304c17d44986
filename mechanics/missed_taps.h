#pragma once
// Levels where a tap beside every answer button is a miss: the layer's touch handler draws the
// cross there and plays the wrong sound. The level file registers itself.

#include "mechanics/level_tables.h"

namespace miss {

struct Member {
    int level;
};

/// A level file registers with `const miss::Registration registered{kMisses};`.
using Registration = tables::Registry<Member>::Registration;

/// Whether a tap no button takes counts as a miss in this level.
inline bool counts(int level) { return tables::Registry<Member>::find(level) != nullptr; }

}  // namespace miss
