#pragma once
// The solver's player with the keys alone: each tap becomes Tab presses until the ring is on the
// stop that a finger at that point would touch, then Enter; each drag is Enter on the piece and
// Enter on the place that holds the drop point. Whatever the keys cannot reach is noted.

#include <functional>
#include <string>

#include "../driver.h"
#include "engine/director.h"
#include "engine/keyboard_focus.h"
#include "solver.h"

class KeyboardPlayer : public solver::Player {
public:
    explicit KeyboardPlayer(GameDriver& driver) : d_(driver) {}

    void tap(engine::Vec2 pixel) override {
        const engine::Node* wanted = engine::Director::instance().menuItemAt(pixel);
        if (!wanted) return miss("no button to tap at", pixel);
        if (!focusOn([&](const engine::FocusTarget& t) { return t.node.lock().get() == wanted; }))
            return miss("no stop for the button at", pixel);
        press(engine::FocusKey::Activate);
    }

    void drag(engine::Vec2 from, engine::Vec2 to) override {
        using Role = engine::FocusTarget::Role;
        if (!focusOn([&](const engine::FocusTarget& t) { return t.role == Role::PickUp && t.reach.contains(from); }))
            return miss("no piece to pick up at", from);
        press(engine::FocusKey::Activate);
        if (!focusOn([&](const engine::FocusTarget& t) { return t.role == Role::Place && t.reach.contains(to); }))
            return miss("no place to drop on at", to);
        press(engine::FocusKey::Activate);
    }

    void wait(double seconds) override { d_.advance(seconds); }

    /// A key pressed and let go; a frame runs for each half that touches something.
    void press(engine::FocusKey key) {
        auto& focus = engine::KeyboardFocus::instance();
        std::vector<engine::InputEvent> events;
        focus.keyDown(key, events);
        run(events);
        focus.keyUp(key, events);
        run(events);
        ++presses_;
    }

    /// Tab until the ring is on a stop that `wanted` accepts (at most once round the page).
    bool focusOn(const std::function<bool(const engine::FocusTarget&)>& wanted) {
        auto& focus = engine::KeyboardFocus::instance();
        if (!focus.focused()) press(engine::FocusKey::Next);  // the first key shows the ring
        const std::size_t stops = focus.targets().size();
        for (std::size_t i = 0; i <= stops; ++i) {
            if (auto f = focus.focused(); f && wanted(*f)) return true;
            press(engine::FocusKey::Next);
        }
        return false;
    }

    /// What the keys could not reach (empty when all went well).
    const std::string& failure() const { return failure_; }
    int presses() const { return presses_; }

private:
    void run(std::vector<engine::InputEvent>& events) {
        if (events.empty()) return;
        for (const auto& e : events) engine::Director::instance().queueInput(e);
        events.clear();
        d_.frame();
    }
    void miss(const char* what, engine::Vec2 at) {
        if (failure_.empty())
            failure_ = std::string(what) + " (" + std::to_string(int(at.x)) + ", " + std::to_string(int(at.y)) + ")";
    }

    GameDriver& d_;
    std::string failure_;
    int presses_ = 0;
};
