#pragma once
// Timed actions. An action is a value the director steps once a frame on its target node.
//
// Timing: `step` is handed the time available in this frame and hands back, in the same
// variable, the time it did not use (so a sequence carries leftover time into its next child and
// never drifts). A call-back is an action of zero duration. Actions run with Node::runAction start
// at the next step, never in the pass that started them.

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Node;
class Action;
using ActionPtr = std::shared_ptr<Action>;

class Action {
public:
    virtual ~Action() = default;

    /// Total duration in seconds (0 for instant actions, infinite for repeat-forever).
    virtual double duration() const = 0;

    /// Called once, before the first step, with the node the action runs on.
    virtual void start(Node& target) = 0;

    /// Advances by up to `dt` seconds; on return `dt` holds the unused time. Returns true when
    /// the action has finished. `alive` turns false when the action was stopped from inside a
    /// call-back during this step; the action must then return at once without touching `target`.
    virtual bool step(Node& target, double& dt, const bool& alive) = 0;

    /// A fresh copy that can run on another node (children of a composite are cloned too).
    virtual ActionPtr clone() const = 0;

    /// Called when the action is stopped before it finished (stop-all-actions, clean-up), with
    /// the node it ran on. It never calls back; it only undoes what must not stay half-done (a
    /// blink leaves the node shown as it was when the blink started).
    virtual void stop(Node& target) { (void)target; }
};

/// A call-back target: a plain function of the node the action runs on.
using NodeCallback = std::function<void(Node*)>;

/// Binds a member function of a layer (or any object) as a call-back target.
template <class T, class Base = Node>
NodeCallback bindCallback(T* target, void (T::*method)(Base*)) {
    return [target, method](Node* node) { (target->*method)(static_cast<Base*>(node)); };
}

}  // namespace engine
