/*
 * Runs several actions on one node at the same time. Each frame steps the parts that are not yet
 * done, and done_ remembers the finished ones until the next start.
 */
#include <algorithm>

#include "engine/actions.h"
#include "interval_action.h"

namespace engine::actions {

namespace {
// Side by side: every part gets the whole frame; the spawn ends with its longest part and hands
// back the time that part did not use.
class Spawn final : public Action {
public:
    // The parts must not be null, as they are used unchecked here and later; spawn() drops the
    // nulls first.
    explicit Spawn(std::vector<ActionPtr> parts) : parts_(std::move(parts)), done_(parts_.size(), 0) {
        for (const ActionPtr& p : parts_) duration_ = std::max(duration_, p->duration());
    }
    double duration() const override { return duration_; }
    void start(Node& target) override {
        std::fill(done_.begin(), done_.end(), 0);
        for (const ActionPtr& p : parts_) p->start(target);
    }
    bool step(Node& target, double& dt, const bool& alive) override {
        bool all = true;
        double leftover = dt;
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            if (done_[i]) continue;
            // Each part gets its own copy, so one part's use of time does not shorten another's.
            double left = dt;
            const bool finished = parts_[i]->step(target, left, alive);
            if (!alive) return true;
            if (finished) {
                done_[i] = 1;
                // The smallest rest belongs to the part that ran longest: rests of 0.4 and 0.2
                // from a dt of 0.5 hand back 0.2. With no parts, dt stays whole.
                leftover = std::min(leftover, left);
            } else {
                all = false;
            }
        }
        dt = all ? leftover : 0;
        return all;
    }
    void stop(Node& target) override {
        for (std::size_t i = 0; i < parts_.size(); ++i)
            if (!done_[i]) parts_[i]->stop(target);
    }
    ActionPtr clone() const override { return std::make_shared<Spawn>(detail::cloneAll(parts_)); }

private:
    // Must stay declared before done_, whose initialiser reads parts_.size().
    std::vector<ActionPtr> parts_;
    std::vector<char> done_;
    double duration_ = 0;
};
}  // namespace

ActionPtr spawn(std::vector<ActionPtr> parts) {
    parts.erase(std::remove(parts.begin(), parts.end(), nullptr), parts.end());
    return std::make_shared<Spawn>(std::move(parts));
}

}  // namespace engine::actions
