/*
 * Wraps an action and starts it again each time it finishes, within the same frame while time is
 * left. It never reports itself finished unless stopped from a call-back.
 */
#include <limits>

#include "engine/actions.h"
#include "engine/log.h"

namespace engine::actions {

namespace {
class RepeatForever final : public Action {
public:
    explicit RepeatForever(ActionPtr inner) : inner_(std::move(inner)) {}
    double duration() const override { return std::numeric_limits<double>::infinity(); }
    void start(Node& target) override {
        if (inner_) inner_->start(target);
    }
    bool step(Node& target, double& dt, const bool& alive) override {
        if (!inner_) return false;
        // Restart as often as the frame's time allows; an inner action without duration runs
        // once a frame, so it can never spin.
        for (int rounds = 0; rounds < 1000; ++rounds) {
            // The inner step lowers dt by what it used: with a 0.25 s action and a dt of 0.6, two
            // runs finish and the third gets the last 0.1.
            const bool finished = inner_->step(target, dt, alive);
            if (!alive) return true;
            if (!finished) break;
            inner_->start(target);
            if (inner_->duration() <= 0 || dt <= 0) break;
        }
        // Uses up the rest of the frame, also what an inner action without duration left over.
        dt = 0;
        return false;
    }
    void stop(Node& target) override {
        if (inner_) inner_->stop(target);
    }
    ActionPtr clone() const override { return std::make_shared<RepeatForever>(inner_ ? inner_->clone() : nullptr); }

private:
    ActionPtr inner_;
};
}  // namespace

ActionPtr repeatForever(ActionPtr action) {
    if (!action) logError("action", "repeatForever of a null action only waits");
    return std::make_shared<RepeatForever>(std::move(action));
}

}  // namespace engine::actions
