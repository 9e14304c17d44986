#include <cmath>

#include "engine/actions.h"
#include "engine/node.h"
#include "interval_action.h"

namespace engine::actions {

namespace {
class RotateTo final : public detail::IntervalAction {
public:
    RotateTo(double seconds, float degrees) : IntervalAction(seconds), to_(degrees) {}
    ActionPtr clone() const override { return std::make_shared<RotateTo>(duration(), to_); }

private:
    // From the current angle taken into [0, 360), the shorter way round: 180 then 360 is a full
    // clockwise turn, and −45 from 0 tilts counter-clockwise.
    void begin(Node& target) override {
        from_ = std::fmod(target.rotation(), 360.0f);
        if (from_ < 0) from_ += 360.0f;
        diff_ = to_ - from_;
        diff_ = std::fmod(diff_, 360.0f);
        if (diff_ > 180.0f) diff_ -= 360.0f;
        if (diff_ < -180.0f) diff_ += 360.0f;
    }
    void update(Node& target, double p) override { target.setRotation(static_cast<float>(from_ + diff_ * p)); }
    float to_, from_ = 0, diff_ = 0;
};
}  // namespace

ActionPtr rotateTo(double seconds, float degrees) { return std::make_shared<RotateTo>(seconds, degrees); }

}  // namespace engine::actions
