/*
 * Moves a node in a straight line to a point, as an interval action.
 */
#include "engine/actions.h"
#include "engine/node.h"
#include "interval_action.h"

namespace engine::actions {

namespace {
class MoveTo final : public detail::IntervalAction {
public:
    MoveTo(double seconds, Vec2 to) : IntervalAction(seconds), to_(to) {}
    ActionPtr clone() const override { return std::make_shared<MoveTo>(duration(), to_); }

private:
    // The starting point is read when the action starts, not when it is made, so the move begins
    // wherever the node is by then.
    void begin(Node& target) override { from_ = target.position(); }
    void update(Node& target, double p) override {
        target.setPosition(detail::lerp(from_.x, to_.x, p), detail::lerp(from_.y, to_.y, p));
    }
    // Sets the exact target, avoiding interpolation rounding.
    void finish(Node& target) override { target.setPosition(to_); }
    Vec2 from_, to_;
};
}  // namespace

ActionPtr moveTo(double seconds, Vec2 to) { return std::make_shared<MoveTo>(seconds, to); }

}  // namespace engine::actions
