/*
 * Moves a node's two scale factors from their values at the start of a run to fixed targets.
 */
#include "engine/actions.h"
#include "engine/node.h"
#include "interval_action.h"

namespace engine::actions {

namespace {
class ScaleTo final : public detail::IntervalAction {
public:
    ScaleTo(double seconds, float sx, float sy) : IntervalAction(seconds), toX_(sx), toY_(sy) {}
    // The from values are not copied; the clone reads its own in begin.
    ActionPtr clone() const override { return std::make_shared<ScaleTo>(duration(), toX_, toY_); }

private:
    // Read at each run, so a repeated action starts from the scale the node has by then.
    void begin(Node& target) override {
        fromX_ = target.scaleX();
        fromY_ = target.scaleY();
    }
    void update(Node& target, double p) override {
        target.setScaleX(detail::lerp(fromX_, toX_, p));
        target.setScaleY(detail::lerp(fromY_, toY_, p));
    }
    // Sets the targets themselves, so the end scale carries no rounding from the interpolation.
    void finish(Node& target) override {
        target.setScaleX(toX_);
        target.setScaleY(toY_);
    }
    float toX_, toY_, fromX_ = 1, fromY_ = 1;
};
}  // namespace

ActionPtr scaleTo(double seconds, float scale) { return std::make_shared<ScaleTo>(seconds, scale, scale); }
ActionPtr scaleTo(double seconds, float sx, float sy) { return std::make_shared<ScaleTo>(seconds, sx, sy); }

}  // namespace engine::actions
