#include "engine/actions.h"

namespace engine::actions {

namespace {
// Zero duration: it runs in the step it falls due in and uses none of the step's time.
class CallFunc final : public Action {
public:
    explicit CallFunc(NodeCallback fn) : fn_(std::move(fn)) {}
    double duration() const override { return 0; }
    void start(Node&) override {}
    bool step(Node& target, double&, const bool&) override {
        if (fn_) {
            NodeCallback fn = fn_;  // the call may stop (and so release) this very action
            fn(&target);
        }
        return true;
    }
    ActionPtr clone() const override { return std::make_shared<CallFunc>(fn_); }

private:
    NodeCallback fn_;
};
}  // namespace

ActionPtr callback(NodeCallback fn) { return std::make_shared<CallFunc>(std::move(fn)); }

}  // namespace engine::actions
