#include "engine/actions.h"
#include "interval_action.h"

namespace engine::actions {

namespace {
// Runs its steps one after the other in the same frame as long as time is left, so a finished
// step's leftover time goes to the next one and instant steps that fall due together run in order.
class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {
        for (const ActionPtr& s : steps_) duration_ += s->duration();
    }
    double duration() const override { return duration_; }
    void start(Node&) override {
        index_ = 0;
        current_ = false;
    }
    bool step(Node& target, double& dt, const bool& alive) override {
        while (index_ < steps_.size()) {
            Action& s = *steps_[index_];
            if (!current_) {
                current_ = true;
                s.start(target);
            }
            const bool done = s.step(target, dt, alive);
            if (!alive) return true;  // stopped from a call-back: touch nothing more
            if (!done) return false;
            ++index_;
            current_ = false;
        }
        return true;
    }
    void stop(Node& target) override {
        if (index_ < steps_.size() && current_) steps_[index_]->stop(target);
    }
    ActionPtr clone() const override { return std::make_shared<Sequence>(detail::cloneAll(steps_)); }

private:
    std::vector<ActionPtr> steps_;
    double duration_ = 0;
    std::size_t index_ = 0;
    bool current_ = false;  // steps_[index_] has been started
};

std::vector<ActionPtr> withoutNulls(std::vector<ActionPtr> list) {
    std::vector<ActionPtr> out;
    for (ActionPtr& a : list)
        if (a) out.push_back(std::move(a));
    return out;
}
}  // namespace

ActionPtr sequence(std::vector<ActionPtr> steps) { return std::make_shared<Sequence>(withoutNulls(std::move(steps))); }

}  // namespace engine::actions
