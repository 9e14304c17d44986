/*
 * Moves a node to a point along a line of hops, as an interval action.
 */
#include <cmath>

#include "engine/actions.h"
#include "engine/node.h"
#include "interval_action.h"

namespace engine::actions {

namespace {
// A straight line from start to `to`, lifted by `jumps` parabolic arcs of `height` pixels.
class JumpTo final : public detail::IntervalAction {
public:
    JumpTo(double seconds, Vec2 to, float height, int jumps) : IntervalAction(seconds), to_(to), height_(height), jumps_(jumps) {}
    ActionPtr clone() const override { return std::make_shared<JumpTo>(duration(), to_, height_, jumps_); }

private:
    void begin(Node& target) override { from_ = target.position(); }
    void update(Node& target, double p) override {
        // The fraction within the current hop. With 2 jumps, p = 0.25 gives 0.5 and a lift of 4 *
        // 0.5 * 0.5 = the full height; p = 0.5 gives 0, back on the line.
        const double frac = jumps_ > 0 ? std::fmod(p * jumps_, 1.0) : 0.0;
        const double lift = height_ * 4.0 * frac * (1.0 - frac);
        target.setPosition(detail::lerp(from_.x, to_.x, p), static_cast<float>(detail::lerp(from_.y, to_.y, p) + lift));
    }
    // Lands exactly on the target, free of interpolation rounding.
    void finish(Node& target) override { target.setPosition(to_); }
    Vec2 from_, to_;
    float height_;
    int jumps_;
};
}  // namespace

ActionPtr jumpTo(double seconds, Vec2 to, float height, int jumps) { return std::make_shared<JumpTo>(seconds, to, height, jumps); }

}  // namespace engine::actions
