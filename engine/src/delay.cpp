/*
 * An action that changes nothing on its node and only takes up time: both interval hooks are
 * empty, so the duration handed to IntervalAction is all that counts.
 */
#include "engine/actions.h"
#include "interval_action.h"

namespace engine::actions {

namespace {
class Delay final : public detail::IntervalAction {
public:
    explicit Delay(double seconds) : IntervalAction(seconds) {}
    ActionPtr clone() const override { return std::make_shared<Delay>(duration()); }

private:
    void begin(Node&) override {}
    void update(Node&, double) override {}
};
}  // namespace

ActionPtr delay(double seconds) { return std::make_shared<Delay>(seconds); }

}  // namespace engine::actions
