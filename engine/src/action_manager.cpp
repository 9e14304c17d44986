#include "engine/action_manager.h"

#include <algorithm>

#include "engine/node.h"

namespace engine {

namespace {
ActionManager* g_active = nullptr;
}

ActionManager::ActionManager() { g_active = this; }

ActionManager::~ActionManager() {
    if (g_active == this) g_active = nullptr;
}

ActionManager* ActionManager::active() { return g_active; }

void ActionManager::add(Node& target, ActionPtr action) {
    if (!action) return;
    auto e = std::make_unique<Entry>();
    e->target = target.weak_from_this();
    e->key = &target;
    e->action = std::move(action);
    byNode_[&target].push_back(e.get());
    entries_.push_back(std::move(e));
}

void ActionManager::kill(Entry& e, bool runStopHook) {
    if (!e.alive) return;
    e.alive = false;
    dirty_ = true;
    if (runStopHook && e.started) {
        if (auto node = e.target.lock()) e.action->stop(*node);
    }
}

void ActionManager::stopAll(Node& target) {
    auto it = byNode_.find(&target);
    if (it == byNode_.end()) return;
    // Copy: a stop hook must not be able to invalidate what we walk.
    const std::vector<Entry*> list = it->second;
    for (Entry* e : list) kill(*e, true);
    // Dead entries are erased by the next pass; until then they are skipped and not counted.
}

void ActionManager::forget(const Node& target) {
    auto it = byNode_.find(&target);
    if (it == byNode_.end()) return;
    for (Entry* e : it->second) kill(*e, false);
    // The key may be reused by a new node at the same address: unlink it now.
    for (Entry* e : it->second) e->key = nullptr;
    byNode_.erase(it);
}

std::size_t ActionManager::count(const Node& target) const {
    auto it = byNode_.find(&target);
    if (it == byNode_.end()) return 0;
    return static_cast<std::size_t>(
        std::count_if(it->second.begin(), it->second.end(), [](const Entry* e) { return e->alive; }));
}

std::size_t ActionManager::size() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const std::unique_ptr<Entry>& e) { return e->alive; }));
}

void ActionManager::step(double dt) {
    if (stepping_) return;  // a call-back asked for a nested pass: the running one covers it
    stepping_ = true;
    const std::size_t n = entries_.size();  // entries added during the pass wait for the next one
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = *entries_[i];  // entries are never erased during the pass, and stay put
        if (!e.alive) continue;
        std::shared_ptr<Node> node = e.target.lock();
        if (!node) {
            kill(e, false);
            continue;
        }
        ActionPtr action = e.action;  // held across the call into game code
        if (!e.started) {
            e.started = true;
            action->start(*node);
            if (!e.alive) continue;
        }
        double left = dt;
        const bool finished = action->step(*node, left, e.alive);
        if (finished && e.alive) {
            e.alive = false;
            dirty_ = true;
        }
    }
    stepping_ = false;
    sweep();
}

void ActionManager::sweep() {
    if (!dirty_) return;
    dirty_ = false;
    for (auto& [key, list] : byNode_)
        list.erase(std::remove_if(list.begin(), list.end(), [](const Entry* e) { return !e->alive; }), list.end());
    for (auto it = byNode_.begin(); it != byNode_.end();) {
        if (it->second.empty())
            it = byNode_.erase(it);
        else
            ++it;
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const std::unique_ptr<Entry>& e) { return !e->alive; }),
                   entries_.end());
}

void ActionManager::clear() {
    for (auto& e : entries_) kill(*e, false);
    if (!stepping_) {
        byNode_.clear();
        entries_.clear();
        dirty_ = false;
    }
}

}  // namespace engine
