#pragma once
// Runs the actions of every node, once a frame, in the order they were started.
//
// Re-entrancy: a call-back may start or stop actions, or remove nodes, while the pass runs.
// Entries are never erased during a pass: a stopped entry is only marked, and the pass erases it
// afterwards; entries added during a pass wait for the next one. A target is held alive while its
// action steps.

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/action.h"

namespace engine {

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    /// The manager nodes report to when they die (null while none exists).
    static ActionManager* active();

    /// Queues `action` on `target`; it starts at the next pass.
    void add(Node& target, ActionPtr action);
    /// Stops every action of `target`; none of them calls back afterwards.
    void stopAll(Node& target);
    /// Drops the entries of a node that is being destroyed (no stop hooks: the node is gone).
    void forget(const Node& target);
    /// Actions of `target` running or waiting to start.
    std::size_t count(const Node& target) const;
    /// Every live action.
    std::size_t size() const;

    /// Steps every action that was queued before this pass by `dt` seconds.
    void step(double dt);
    bool isStepping() const { return stepping_; }
    /// Stops everything (engine reset).
    void clear();

private:
    struct Entry {
        std::weak_ptr<Node> target;
        const Node* key = nullptr;
        ActionPtr action;
        bool started = false;
        bool alive = true;
    };
    void kill(Entry& e, bool runStopHook);
    void sweep();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<const Node*, std::vector<Entry*>> byNode_;
    bool stepping_ = false;
    bool dirty_ = false;
};

}  // namespace engine
