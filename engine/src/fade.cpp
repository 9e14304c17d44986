/*
 * Moves a node's opacity in a straight line to a fixed target: begin stores the starting value,
 * update computes from it and the progress, and finish sets the exact target.
 */
#include <cmath>

#include "engine/actions.h"
#include "engine/node.h"
#include "interval_action.h"

namespace engine::actions {

namespace {
// Fades from the opacity the node has when the fade starts.
class FadeTo final : public detail::IntervalAction {
public:
    FadeTo(double seconds, std::uint8_t to) : IntervalAction(seconds), to_(to) {}
    ActionPtr clone() const override { return std::make_shared<FadeTo>(duration(), to_); }

private:
    void begin(Node& target) override { from_ = target.opacity(); }
    void update(Node& target, double p) override {
        // From 200 to 0 at p 0.25 this gives 200 - 50 = 150.
        target.setOpacity(static_cast<std::uint8_t>(std::lround(from_ + (double(to_) - from_) * p)));
    }
    void finish(Node& target) override { target.setOpacity(to_); }
    std::uint8_t to_, from_ = 255;
};
}  // namespace

ActionPtr fadeOut(double seconds) { return std::make_shared<FadeTo>(seconds, 0); }
ActionPtr fadeIn(double seconds) { return std::make_shared<FadeTo>(seconds, 255); }

}  // namespace engine::actions
