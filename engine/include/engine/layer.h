#pragma once
// Layers receive the touches no menu claims, and the back key; scenes hold layers.

#include <vector>

#include "engine/node.h"
#include "engine/types.h"

namespace engine {

/// One touch of a touch set. `location` is in view coordinates: window pixels, origin top-left.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
};
using TouchSet = std::vector<Touch>;

class Layer : public Node {
public:
    static Layer* create();
    const char* kind() const override { return "layer"; }

    void setTouchEnabled(bool e) { touchEnabled_ = e; }
    bool isTouchEnabled() const { return touchEnabled_; }
    void setBackKeyEnabled(bool e) { backKeyEnabled_ = e; }
    bool isBackKeyEnabled() const { return backKeyEnabled_; }

    virtual void onTouchesBegan(const TouchSet&) {}
    virtual void onTouchesMoved(const TouchSet&) {}
    virtual void onTouchesEnded(const TouchSet&) {}
    virtual void onTouchesCancelled(const TouchSet&) {}
    virtual void onBackKey() {}

protected:
    Layer() = default;

private:
    bool touchEnabled_ = false;
    bool backKeyEnabled_ = false;
};

class Scene : public Node {
public:
    static Scene* create();
    const char* kind() const override { return "scene"; }

protected:
    Scene() = default;
};

}  // namespace engine
