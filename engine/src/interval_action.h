#pragma once
// Base of the actions that take time: tracks elapsed time and hands back what a step did not use.

#include <algorithm>
#include <vector>

#include "engine/action.h"

namespace engine::detail {

/// Sums of frame times drift by a few ulps: an action this close to its end is finished.
constexpr double kTimeEpsilon = 1e-7;

class IntervalAction : public Action {
public:
    explicit IntervalAction(double seconds) : duration_(std::max(0.0, seconds)) {}
    double duration() const override { return duration_; }
    void start(Node& target) override {
        elapsed_ = 0;
        begin(target);
    }
    bool step(Node& target, double& dt, const bool& alive) override {
        (void)alive;  // nothing here calls back
        const double remaining = duration_ - elapsed_;
        if (dt >= remaining - kTimeEpsilon) {
            dt = std::max(0.0, dt - remaining);
            elapsed_ = duration_;
            finish(target);
            return true;
        }
        elapsed_ += dt;
        dt = 0;
        update(target, elapsed_ / duration_);
        return false;
    }

protected:
    virtual void begin(Node& target) = 0;
    /// `progress` runs from 0 to 1.
    virtual void update(Node& target, double progress) = 0;
    virtual void finish(Node& target) { update(target, 1.0); }

private:
    double duration_;
    double elapsed_ = 0;
};

/// Copies of every action of a composite, for clone().
inline std::vector<ActionPtr> cloneAll(const std::vector<ActionPtr>& list) {
    std::vector<ActionPtr> copies;
    copies.reserve(list.size());
    for (const ActionPtr& a : list) copies.push_back(a->clone());
    return copies;
}

template <class T>
float lerp(T from, T to, double p) {
    return static_cast<float>(from + (to - from) * p);
}

}  // namespace engine::detail
