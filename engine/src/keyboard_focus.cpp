#include "engine/keyboard_focus.h"

#include <algorithm>
#include <cmath>

#include "engine/menu.h"
#include "engine/node.h"
#include "receivers.h"

namespace engine {

namespace {

using Role = FocusTarget::Role;

// A stop the focus has lost stays focused this long while it is still on the page but not
// touchable (a blink hides a button for half a second at a time).
constexpr double kHiddenGraceSeconds = 1.0;

// Where a touch can start, in world pixels: the view's pixels (0..W-1, 0..H-1) seen from below.
Rect touchable(Size window) { return Rect(0, 1, window.width - 1, window.height - 1); }

Rect intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.minX(), b.minX()), x1 = std::min(a.maxX(), b.maxX());
    const float y0 = std::max(a.minY(), b.minY()), y1 = std::min(a.maxY(), b.maxY());
    if (x1 < x0 || y1 < y0) return Rect(0, 0, -1, -1);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

bool empty(const Rect& r) { return r.size.width < 0 || r.size.height < 0; }

Vec2 centreOf(const Rect& r) { return {r.minX() + r.size.width / 2, r.minY() + r.size.height / 2}; }

// The whole pixel at or next to `p` inside `area` (a touch's position is read in whole pixels).
std::optional<Vec2> wholeInside(Vec2 p, const Rect& area) {
    auto axis = [](float v, float lo, float hi) -> std::optional<float> {
        float w = std::floor(v);
        if (w < lo) w = std::ceil(lo);
        if (w > hi) w = std::floor(hi);
        if (w < lo || w > hi) return std::nullopt;
        return w;
    };
    const auto x = axis(p.x, area.minX(), area.maxX());
    const auto y = axis(p.y, area.minY(), area.maxY());
    if (!x || !y) return std::nullopt;
    return Vec2(*x, *y);
}

// The first point of `area` where `works` holds: its centre, then a grid over it.
template <class Works>
std::optional<Vec2> firstPoint(const Rect& area, Works works) {
    if (auto p = wholeInside(centreOf(area), area); p && works(*p)) return p;
    constexpr int kSteps = 8;
    for (int i = 1; i < kSteps; ++i)
        for (int j = 1; j < kSteps; ++j) {
            const Vec2 at{area.minX() + area.size.width * j / kSteps, area.minY() + area.size.height * i / kSteps};
            if (auto p = wholeInside(at, area); p && works(*p)) return p;
        }
    return std::nullopt;
}

bool sameStop(const FocusTarget& a, const FocusTarget& b) { return a.key == b.key && a.role == b.role; }

// Rows from the top, each from the left: a stop joins the row of the highest stop not yet placed
// when their middles are closer than half the height of the smaller one.
void readingOrder(std::vector<FocusTarget>& stops) {
    auto cy = [](const FocusTarget& t) { return centreOf(t.box).y; };
    auto cx = [](const FocusTarget& t) { return centreOf(t.box).x; };
    std::stable_sort(stops.begin(), stops.end(), [&](const auto& a, const auto& b) { return cy(a) > cy(b); });
    for (std::size_t first = 0; first < stops.size();) {
        std::size_t end = first + 1;
        while (end < stops.size() &&
               cy(stops[first]) - cy(stops[end]) <= std::min(stops[first].box.size.height, stops[end].box.size.height) / 2)
            ++end;
        std::stable_sort(stops.begin() + first, stops.begin() + end,
                         [&](const auto& a, const auto& b) { return cx(a) < cx(b); });
        first = end;
    }
}

// The stop `step` places from `from` in reading order, going round; `from` need not be a stop
// any more (its place in the order is where its box is).
const FocusTarget& neighbour(const std::vector<FocusTarget>& stops, const FocusTarget& from, int step) {
    static const char marker = 0;
    std::vector<FocusTarget> order = stops;
    if (step > 0) {
        // A stop that left (an answer taken, a piece placed) hands on to the next of its kind.
        std::vector<FocusTarget> alike;
        for (const FocusTarget& t : stops)
            if (t.role == from.role) alike.push_back(t);
        if (!alike.empty() && std::none_of(stops.begin(), stops.end(), [&](const auto& t) { return sameStop(t, from); }))
            order = alike;
    }
    const bool present = std::any_of(stops.begin(), stops.end(), [&](const auto& t) { return sameStop(t, from); });
    FocusTarget self = from;
    if (!present) {
        self.key = &marker;
        order.push_back(self);
        readingOrder(order);
    }
    const auto at = std::find_if(order.begin(), order.end(), [&](const auto& t) { return sameStop(t, self); });
    const long n = static_cast<long>(order.size());
    long i = at - order.begin();
    do {
        i = ((i + step) % n + n) % n;
    } while (order[i].key == &marker);
    const auto found = std::find_if(stops.begin(), stops.end(), [&](const auto& t) { return sameStop(t, order[i]); });
    return *found;
}

// The nearest stop whose middle lies that way from `from`'s; straight lines are favoured.
const FocusTarget* nearestToward(const std::vector<FocusTarget>& stops, const FocusTarget& from, FocusKey key) {
    const Vec2 c = centreOf(from.box);
    const FocusTarget* best = nullptr;
    float bestScore = 0;
    for (const FocusTarget& t : stops) {
        if (sameStop(t, from)) continue;
        const Vec2 d = centreOf(t.box) - c;
        float along = 0, across = 0;
        switch (key) {
            case FocusKey::Right: along = d.x; across = std::fabs(d.y); break;
            case FocusKey::Left: along = -d.x; across = std::fabs(d.y); break;
            case FocusKey::Up: along = d.y; across = std::fabs(d.x); break;
            case FocusKey::Down: along = -d.y; across = std::fabs(d.x); break;
            default: return nullptr;
        }
        if (along < 1) continue;
        const float score = along + 2 * across;
        if (!best || score < bestScore) {
            best = &t;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace

KeyboardFocus& KeyboardFocus::instance() {
    static KeyboardFocus* focus = new KeyboardFocus();  // never destroyed, like the director
    return *focus;
}

std::vector<FocusTarget> KeyboardFocus::collect(bool holding) const {
    std::vector<FocusTarget> stops;
    const Director& director = Director::instance();
    Scene* scene = director.runningScene();
    const Size window = director.windowSize();
    if (!scene || window.width < 1 || window.height < 2) return stops;
    const Rect screen = touchable(window);
    const Receivers r = receiversOf(scene);

    if (!holding) {
        for (const auto& menu : r.menus) {
            if (!menu->isEnabled()) continue;
            const auto& kids = menu->children();
            for (std::size_t k = 0; k < kids.size(); ++k) {
                auto* item = dynamic_cast<ImageButton*>(kids[k].get());
                if (!item || !item->isVisible() || !item->isEnabled() || !item->hasCallback()) continue;
                const Rect box = item->worldBoundingBox();
                const Rect area = intersect(box, screen);
                if (empty(area)) continue;
                // An item under another one centred on the same spot (a hotspot over a blinking
                // button) is that one's stop.
                if (auto middle = wholeInside(centreOf(area), area)) {
                    const ImageButton* above = claimantAt(r.menus, *middle);
                    if (above && above != item) {
                        const Vec2 d = centreOf(above->worldBoundingBox()) - centreOf(box);
                        if (std::fabs(d.x) < 1 && std::fabs(d.y) < 1) continue;
                    }
                }
                const auto point = firstPoint(area, [&](Vec2 at) { return claimantAt(r.menus, at) == item; });
                if (!point) continue;
                FocusTarget t;
                t.box = box;
                t.reach = area;
                t.point = *point;
                t.node = item->shared_from_this();
                t.key = item;
                stops.push_back(std::move(t));
            }
        }
    }

    if (source_) {
        std::vector<FocusTarget> extra;
        source_(holding, extra);
        for (FocusTarget& t : extra) {
            if (holding != (t.role == Role::Place)) continue;
            const Rect area = intersect(t.reach, screen);
            if (empty(area)) continue;
            // A held finger lifts anywhere; a finger going down must not land on a button.
            const auto point = t.role == Role::Place
                                   ? wholeInside(centreOf(area), area)
                                   : firstPoint(area, [&](Vec2 at) { return claimantAt(r.menus, at) == nullptr; });
            if (!point) continue;
            t.point = *point;
            const Rect shown = intersect(t.box, Rect(0, 0, window.width, window.height));
            if (!empty(shown)) t.box = shown;
            stops.push_back(std::move(t));
        }
    }
    readingOrder(stops);
    return stops;
}

std::vector<FocusTarget> KeyboardFocus::targets() const {
    if (holding_) {
        std::vector<FocusTarget> places = collect(true);
        if (!places.empty()) return places;
    }
    return collect(false);
}

void KeyboardFocus::focus(const FocusTarget& target) {
    current_ = target;
    focusedNode_ = !target.node.expired();
    lastSeen_ = Director::instance().time();
}

std::optional<FocusTarget> KeyboardFocus::focused() {
    if (!active_) return std::nullopt;
    const std::vector<FocusTarget> stops = targets();
    if (current_) {
        const std::shared_ptr<Node> node = current_->node.lock();
        if (focusedNode_ && !node) {
            current_.reset();  // its page is gone: start the new one from the top
        } else {
            for (const FocusTarget& t : stops)
                if (sameStop(t, *current_)) {
                    focus(t);
                    return current_;
                }
            const Size window = Director::instance().windowSize();
            const bool blinkedOut = node && node->isInRunningScene() && !shownInTree(*node) &&
                                    !empty(intersect(node->worldBoundingBox(), Rect(0, 0, window.width, window.height)));
            if (blinkedOut && Director::instance().time() - lastSeen_ <= kHiddenGraceSeconds) {
                current_->box = node->worldBoundingBox();
                return current_;
            }
            if (stops.empty()) return std::nullopt;
            focus(neighbour(stops, *current_, 1));
            return current_;
        }
    }
    if (stops.empty()) return std::nullopt;
    focus(stops.front());
    return current_;
}

void KeyboardFocus::touch(InputEvent::Type type, Vec2 world, std::vector<InputEvent>& out) {
    InputEvent e;
    e.type = type;
    e.touchId = kTouchId;
    e.location = {world.x, Director::instance().windowSize().height - world.y};
    out.push_back(e);
    finger_ = world;
}

void KeyboardFocus::keyDown(FocusKey key, std::vector<InputEvent>& out) {
    if (!active_) {
        active_ = true;  // the first key shows where the focus is
        focused();
        return;
    }
    if (key == FocusKey::Activate)
        activate(out);
    else
        moveFocus(key, out);
}

void KeyboardFocus::keyUp(FocusKey key, std::vector<InputEvent>& out) {
    if (key != FocusKey::Activate || !tapping_) return;
    tapping_ = false;
    touch(InputEvent::Type::TouchUp, finger_, out);
}

void KeyboardFocus::moveFocus(FocusKey key, std::vector<InputEvent>& out) {
    const std::optional<FocusTarget> from = focused();
    if (!from) return;
    const std::vector<FocusTarget> stops = targets();
    if (stops.empty()) return;
    if (key == FocusKey::Next || key == FocusKey::Previous) {
        focus(neighbour(stops, *from, key == FocusKey::Next ? 1 : -1));
    } else if (const FocusTarget* t = nearestToward(stops, *from, key)) {
        focus(*t);
    } else {
        return;
    }
    // The finger that holds a piece goes with the focus, so the piece shows where it would land.
    if (holding_) touch(InputEvent::Type::TouchMove, current_->point, out);
}

void KeyboardFocus::activate(std::vector<InputEvent>& out) {
    if (tapping_) return;
    const std::optional<FocusTarget> at = focused();
    if (holding_) {
        const Vec2 where = at ? at->point : finger_;
        holding_ = false;
        touch(InputEvent::Type::TouchMove, where, out);
        touch(InputEvent::Type::TouchUp, where, out);
        // Back to the piece: it stays focused when it is sent home, and hands on to the next
        // piece when it is placed.
        if (held_) focus(*held_);
        held_.reset();
        return;
    }
    if (!at) return;
    touch(InputEvent::Type::TouchDown, at->point, out);
    if (at->role != Role::PickUp) {
        tapping_ = true;
        return;
    }
    holding_ = true;
    held_ = at;
    const std::vector<FocusTarget> places = targets();
    if (!places.empty() && places.front().role == Role::Place) {
        focus(places.front());
        touch(InputEvent::Type::TouchMove, current_->point, out);
    }
}

void KeyboardFocus::reset() {
    source_ = nullptr;
    active_ = false;
    current_.reset();
    holding_ = false;
    held_.reset();
    tapping_ = false;
    finger_ = {};
    focusedNode_ = false;
    lastSeen_ = 0;
}

}  // namespace engine
