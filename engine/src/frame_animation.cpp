#include <cmath>

#include "engine/actions.h"
#include "engine/sprite.h"
#include "interval_action.h"

namespace engine::actions {

namespace {
// Frame i shows from i·delay on; the last frame stays when the animation ends. A missing (null)
// frame keeps its slot in time and leaves the previous frame on screen.
class FrameAnimation final : public detail::IntervalAction {
public:
    FrameAnimation(std::vector<SpriteFramePtr> frames, double delayPerFrame)
        : IntervalAction(static_cast<double>(frames.size()) * std::max(0.0, delayPerFrame)),
          frames_(std::move(frames)),
          delay_(delayPerFrame) {}
    ActionPtr clone() const override { return std::make_shared<FrameAnimation>(frames_, delay_); }

private:
    void begin(Node& target) override {
        sprite_ = dynamic_cast<Sprite*>(&target);
        shown_ = -1;
    }
    void update(Node&, double p) override {
        if (!sprite_ || frames_.empty()) return;
        const long n = static_cast<long>(frames_.size());
        const long index = std::min(n - 1, static_cast<long>(std::floor(p * n + detail::kTimeEpsilon)));
        if (index == shown_) return;
        shown_ = index;
        if (frames_[index]) sprite_->setFrame(frames_[index]);
    }
    std::vector<SpriteFramePtr> frames_;
    double delay_;
    Sprite* sprite_ = nullptr;  // the target, which the action manager keeps alive while stepping
    long shown_ = -1;
};
}  // namespace

ActionPtr frameAnimation(std::vector<SpriteFramePtr> frames, double delayPerFrame) {
    return std::make_shared<FrameAnimation>(std::move(frames), delayPerFrame);
}

}  // namespace engine::actions
