#include <cmath>

#include "engine/actions.h"
#include "engine/node.h"
#include "interval_action.h"

namespace engine::actions {

namespace {
// Each of the `times` slices starts hidden and ends shown (relative to the visibility at the
// start). Ending or being stopped puts the visibility back as it was when the blink started, so
// an endless blink that is stopped never leaves its node hidden.
class Blink final : public detail::IntervalAction {
public:
    Blink(double seconds, int times) : IntervalAction(seconds), times_(times) {}
    ActionPtr clone() const override { return std::make_shared<Blink>(duration(), times_); }
    void stop(Node& target) override { target.setVisible(original_); }

private:
    void begin(Node& target) override { original_ = target.isVisible(); }
    void update(Node& target, double p) override {
        if (times_ <= 0) return;
        const double slice = 1.0 / times_;
        const bool secondHalf = std::fmod(p, slice) > slice / 2;
        target.setVisible(secondHalf == original_);
    }
    void finish(Node& target) override { target.setVisible(original_); }
    int times_;
    bool original_ = true;
};
}  // namespace

ActionPtr blink(double seconds, int times) { return std::make_shared<Blink>(seconds, times); }

}  // namespace engine::actions
