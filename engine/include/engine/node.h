#pragma once
// Scene-graph node: transform, visibility, opacity, children, actions.
//
// Ownership: a parent owns its children. Factory functions (`create`) return a plain pointer to a
// node that the engine's creation pool keeps alive until the next safe point (end of the current
// frame step or input dispatch); a node not added to a parent by then is released. Removed nodes
// are released at the next safe point too, never while they are stepped or called.

#include <memory>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/types.h"

namespace engine {

class Node : public std::enable_shared_from_this<Node> {
public:
    static Node* create();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// What kind of node this is ("node", "sprite", "batch", "button", "menu", "layer", "scene").
    virtual const char* kind() const { return "node"; }

    void setPosition(float x, float y) { position_ = {x, y}; }
    void setPosition(Vec2 p) { position_ = p; }
    Vec2 position() const { return position_; }

    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }

    /// Degrees, positive is clockwise.
    void setRotation(float degrees) { rotation_ = degrees; }
    float rotation() const { return rotation_; }

    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }

    /// 0..255; cascades to children (a child's drawn opacity is the product along the path).
    void setOpacity(std::uint8_t o) { opacity_ = o; }
    std::uint8_t opacity() const { return opacity_; }
    /// The opacity this node is drawn with: its own times every ancestor's, 0..255.
    std::uint8_t displayedOpacity() const;

    void setContentSize(Size s) { contentSize_ = s; }
    Size contentSize() const { return contentSize_; }

    void setTag(int t) { tag_ = t; }
    int tag() const { return tag_; }

    /// Sprites and buttons are drawn centred on their position; other nodes sit with their origin on it.
    virtual bool anchoredAtCentre() const { return false; }

    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    int zOrder() const { return zOrder_; }

    /// Detaches the child; with cleanup its actions and those of all its descendants stop (no
    /// call-back of theirs runs afterwards). The child is released at the next safe point.
    void removeChild(Node* child, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeAllChildren(bool cleanup = true);

    Node* parent() const { return parent_; }
    /// Children in drawing order: z-order, then order of adding.
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    Node* childByTag(int tag) const;

    /// Starts at the next action step of the director.
    void runAction(const ActionPtr& action);
    /// Stops this node's own actions (not its children's); they never call back.
    void stopAllActions();
    /// Actions of this node that are running or waiting to start.
    std::size_t runningActionCount() const;

    /// Stops the actions of this node and of every descendant.
    void cleanup();

    /// True while this node is attached, through its ancestors, to the running scene.
    bool isInRunningScene() const;

    /// Maps a point in this node's local space (origin at its lower-left content corner) to world pixels.
    Vec2 toWorld(Vec2 local) const;
    /// This node's content rectangle in world pixels, as drawn (axis-aligned box of the transformed rect).
    Rect worldBoundingBox() const;

protected:
    Node();
    friend class Director;

private:
    void sortChildren();

    Vec2 position_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    Size contentSize_;
    int tag_ = -1;
    int zOrder_ = 0;
    unsigned long orderOfArrival_ = 0;
    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
};

/// Hands a node made with `new` (a game subclass with its own constructor) to the engine: the
/// creation pool keeps it until the next safe point, exactly like the nodes `create` returns.
Node* adoptNode(Node* fresh);
template <class T>
T* adopt(T* fresh) {
    adoptNode(fresh);
    return fresh;
}

}  // namespace engine
