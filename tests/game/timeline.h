#pragma once
// Small helpers for the celebration, pass-flow and reward tests: run to a moment of a timeline,
// and read what the layer shows by image or frame name.

#include <string>
#include <vector>

#include "driver.h"
#include "engine/director.h"
#include "engine/sprite.h"

namespace timeline {

/// One frame interval of the director (1/60 s).
inline double frameTime() { return engine::Director::instance().animationInterval(); }

/// Runs whole frames until `t0 + seconds` is reached.
inline void runTo(GameDriver& d, double t0, double seconds) {
    while (d.now() < t0 + seconds - 1e-9) d.frame();
}

/// Image or frame names of every sprite under the layer, in drawing order.
inline std::vector<std::string> shownImages(const GameDriver& d) {
    std::vector<std::string> names;
    for (engine::Node* n : d.nodes())
        if (auto* s = dynamic_cast<engine::Sprite*>(n)) names.push_back(s->imageName());
    return names;
}

/// How many sprites show a name that starts with `prefix` ("Win00", "PassLevel", …).
inline int countShowing(const GameDriver& d, const std::string& prefix) {
    int n = 0;
    for (const std::string& name : shownImages(d))
        if (name.compare(0, prefix.size(), prefix) == 0) ++n;
    return n;
}

/// The first sprite showing a name that starts with `prefix`, or null.
inline engine::Sprite* firstShowing(const GameDriver& d, const std::string& prefix) {
    for (engine::Node* n : d.nodes())
        if (auto* s = dynamic_cast<engine::Sprite*>(n); s && s->imageName().compare(0, prefix.size(), prefix) == 0)
            return s;
    return nullptr;
}

/// Position of the first sprite with `prefix` among the layer's nodes in drawing order (-1: none).
inline int drawIndexOf(const GameDriver& d, const std::string& prefix) {
    const std::vector<std::string> names = shownImages(d);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i].compare(0, prefix.size(), prefix) == 0) return static_cast<int>(i);
    return -1;
}

/// The celebration, banner and reward sprites sit in batches that are children of the layer.
inline bool inBatchOnLayer(const GameDriver& d, const engine::Node* sprite) {
    return sprite && sprite->parent() && std::string(sprite->parent()->kind()) == "batch" &&
           sprite->parent()->parent() == d.layer();
}

}  // namespace timeline
