#pragma once
// Keyboard and switch access: a focus that moves over what a finger could touch on the page shown,
// and a key that touches it the way a finger would. The focus only ever makes touches (queued like
// the platform's own), so the game cannot tell a key from a finger, and a finger is never changed.
//
// What can be focused: every enabled, visible item with a callback of a shown menu, where a touch
// reaches it (a point of it, on the window, that no item drawn above it takes); an item lying under
// another one centred on the same spot is that one's stop, not a stop of its own. A focus source
// adds what the layer's own touch handlers serve: pieces to pick up and, while one is held, the
// places to drop it. Stops come in reading order: rows from the top, each row from the left.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/director.h"
#include "engine/types.h"

namespace engine {

class Node;

/// One stop of the focus. Rectangles and points are world pixels (origin bottom-left).
struct FocusTarget {
    enum class Role {
        Tap,     // a finger goes down and up on it
        PickUp,  // a finger goes down on it and stays down
        Place,   // the finger that holds a piece moves there and lifts
    };
    Role role = Role::Tap;
    Rect box;                   // what the ring goes round
    Rect reach;                 // where the finger may go: any point of it does the same
    Vec2 point;                 // where the finger goes, chosen by the focus (whole pixels)
    std::weak_ptr<Node> node;   // the button or the piece; empty for a place
    const void* key = nullptr;  // what the stop stands for, the same from frame to frame
};

/// Adds the layer's own stops: pieces (PickUp) while nothing is held, places (Place) while one is.
/// A source fills role, box, reach, node and key; the focus picks the point.
using FocusSource = std::function<void(bool holding, std::vector<FocusTarget>& out)>;

enum class FocusKey { Next, Previous, Left, Right, Up, Down, Activate };

class KeyboardFocus {
public:
    static KeyboardFocus& instance();
    /// The touch id the keyboard's finger uses (the mouse is 0, fingers 1, 2, ...).
    static constexpr int kTouchId = 1000;

    void setSource(FocusSource source) { source_ = std::move(source); }

    /// A key went down. Next/Previous go round the stops in reading order, the arrows to the
    /// nearest stop that way; while a piece is held the finger follows the focus. Activate touches
    /// the focused stop: a tap goes down now and up when the key comes up, a piece is picked up
    /// (and the focus goes to the first place), a place gets the held piece. The first key only
    /// shows the focus. Appends the touches (view coordinates) for the caller to queue.
    void keyDown(FocusKey key, std::vector<InputEvent>& out);
    /// A key came up: the end of a tap that Activate began.
    void keyUp(FocusKey key, std::vector<InputEvent>& out);

    /// The stops of the page now shown, in reading order (places only while a piece is held and
    /// there is somewhere to drop it).
    std::vector<FocusTarget> targets() const;
    /// The focused stop as it is now; none before the first key or when there is nothing to focus.
    /// When the focused stop leaves the page, the focus goes on to the next stop of its kind after
    /// where it was (the first stop, when the whole page is new); a blink does not take it away.
    std::optional<FocusTarget> focused();
    bool isHolding() const { return holding_; }

    /// Forgets the focus, the held finger and the source (engine reset).
    void reset();

private:
    KeyboardFocus() = default;
    std::vector<FocusTarget> collect(bool holding) const;
    void focus(const FocusTarget& target);
    void touch(InputEvent::Type type, Vec2 world, std::vector<InputEvent>& out);
    void moveFocus(FocusKey key, std::vector<InputEvent>& out);
    void activate(std::vector<InputEvent>& out);

    FocusSource source_;
    bool active_ = false;
    std::optional<FocusTarget> current_;
    bool focusedNode_ = false;  // the focused stop is a node (it is gone when the node is)
    double lastSeen_ = 0;       // director time the focused stop was last touchable
    bool holding_ = false;  // the finger is down on a piece
    std::optional<FocusTarget> held_;
    bool tapping_ = false;  // the finger is down on a tap stop until the key comes up
    Vec2 finger_;
};

}  // namespace engine
