/*
 * Implements the scene tree: ownership, drawing order, actions and transforms. A parent owns its
 * children through shared pointers, while a child points back with a plain pointer that must be
 * cleared whenever the two part. Removed nodes go to the director rather than being destroyed on
 * the spot. World positions and boxes come from combining local transforms up the parent chain.
 */
#include "engine/node.h"

#include <algorithm>
#include <cmath>

#include "engine/action_manager.h"
#include "engine/affine.h"
#include "engine/director.h"
#include "engine/log.h"

namespace engine {

namespace {
unsigned long g_arrival = 0;
constexpr double kPi = 3.14159265358979323846;

// Every node belongs to a shared owner; one made with plain `new` is adopted on first use.
std::shared_ptr<Node> ownerOf(Node* node) {
    std::shared_ptr<Node> p = node->weak_from_this().lock();
    if (!p) {
        adoptNode(node);
        p = node->shared_from_this();
    }
    return p;
}
}  // namespace

// The first shared owner goes to the director, so a new node can be returned as a plain pointer
// before it has a parent. Repeated calls are harmless, because an owned node is returned as it is.
Node* adoptNode(Node* fresh) {
    if (!fresh) return nullptr;
    if (!fresh->weak_from_this().expired()) return fresh;  // already owned
    Director::instance().retainUntilSafePoint(std::shared_ptr<Node>(fresh));
    return fresh;
}

Node::Node() = default;

Node::~Node() {
    if (ActionManager* am = ActionManager::active()) am->forget(*this);
    // A child may outlive its parent if something else shares it, and would then point at a dead
    // node.
    for (auto& child : children_) child->parent_ = nullptr;
}

Node* Node::create() { return adopt(new Node()); }

std::uint8_t Node::displayedOpacity() const {
    unsigned o = opacity_;
    // Each level scales by its own share of 255 and rounds down: 128 under a parent of 128 gives
    // 128 * 128 / 255 = 64. The walk stops early once the result is 0.
    for (const Node* p = parent_; p && o; p = p->parent_) o = o * p->opacity_ / 255u;
    return static_cast<std::uint8_t>(o);
}

void Node::addChild(Node* child) { addChild(child, child ? child->zOrder_ : 0); }

void Node::addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->tag_ : -1); }

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child) {
        logError("node", "addChild called with a null node; ignored");
        return;
    }
    if (child == this || child->parent_) {
        logError("node", std::string("addChild: the ") + child->kind() + " already has a parent; ignored");
        return;
    }
    // A child that has a parent was refused above, so only the root of this tree can match here.
    // Accepting it would close a loop that the walks up parent_ never leave.
    for (const Node* p = parent_; p; p = p->parent_) {
        if (p == child) {
            logError("node", "addChild: a node cannot become a child of its own descendant; ignored");
            return;
        }
    }
    std::shared_ptr<Node> owned = ownerOf(child);
    child->zOrder_ = zOrder;
    child->tag_ = tag;
    child->orderOfArrival_ = ++g_arrival;
    child->parent_ = this;
    // Drawing order: z-order, then order of adding (a new child goes after its equals).
    auto at = std::upper_bound(children_.begin(), children_.end(), zOrder,
                               [](int z, const std::shared_ptr<Node>& c) { return z < c->zOrder_; });
    children_.insert(at, std::move(owned));
}

void Node::removeChild(Node* child, bool cleanupChild) {
    if (!child) return;
    auto it = std::find_if(children_.begin(), children_.end(), [child](const std::shared_ptr<Node>& c) { return c.get() == child; });
    if (it == children_.end()) return;
    // Holds the child across the erase, which might otherwise drop its last owner while it is
    // still in use below, or while its own removeFromParent is running.
    std::shared_ptr<Node> keep = std::move(*it);
    children_.erase(it);
    child->parent_ = nullptr;
    if (cleanupChild) child->cleanup();
    Director::instance().retainUntilSafePoint(std::move(keep));
}

void Node::removeFromParent(bool cleanupSelf) {
    if (parent_) parent_->removeChild(this, cleanupSelf);
}

void Node::removeAllChildren(bool cleanupChildren) {
    std::vector<std::shared_ptr<Node>> removed;
    // The list is emptied before any cleanup runs, so the loop works on a private copy that
    // changes to children_ cannot disturb.
    removed.swap(children_);
    Director& director = Director::instance();
    for (auto& child : removed) {
        child->parent_ = nullptr;
        if (cleanupChildren) child->cleanup();
        director.retainUntilSafePoint(std::move(child));
    }
}

// Looks at direct children only; if several share the tag, the first in drawing order wins.
Node* Node::childByTag(int tag) const {
    for (const auto& c : children_)
        if (c->tag_ == tag) return c.get();
    return nullptr;
}

void Node::runAction(const ActionPtr& action) {
    if (!action) {
        logError("node", "runAction called with a null action; ignored");
        return;
    }
    // Called for its effect: a node made with plain `new` gets its owner before the action is
    // added.
    ownerOf(this);
    // Each run gets its own copy, so one action value can be run on several nodes.
    Director::instance().actionManager().add(*this, action->clone());
}

void Node::stopAllActions() { Director::instance().actionManager().stopAll(*this); }

std::size_t Node::runningActionCount() const { return Director::instance().actionManager().count(*this); }

void Node::cleanup() {
    stopAllActions();
    // By index: a stop hook never changes children, but stay safe if one ever does.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->cleanup();
}

bool Node::isInRunningScene() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    // A node without a parent is its own root, so the running scene itself counts as inside.
    return n == Director::instance().runningScene();
}

Vec2 Node::toWorld(Vec2 local) const { return worldTransform(*this).apply(local); }

Rect Node::worldBoundingBox() const {
    return transformedBox(worldTransform(*this), Rect(0, 0, contentSize_.width, contentSize_.height));
}

Affine localTransform(const Node& node) {
    const double rad = static_cast<double>(node.rotation()) * kPi / 180.0;
    const float cs = static_cast<float>(std::cos(rad)), sn = static_cast<float>(std::sin(rad));
    const float sx = node.scaleX(), sy = node.scaleY();
    // Clockwise rotation with y up: x' = x·cos + y·sin, y' = −x·sin + y·cos.
    Affine t{cs * sx, -sn * sx, sn * sy, cs * sy, node.position().x, node.position().y};
    // Shifts the origin so that `position` places the centre, which is also the pivot for rotation
    // and scale. An unrotated, unscaled 100 by 40 node at (200, 100) gets its corner at (150, 80).
    if (node.anchoredAtCentre()) {
        const Vec2 anchor(node.contentSize().width / 2, node.contentSize().height / 2);
        t.tx -= t.a * anchor.x + t.c * anchor.y;
        t.ty -= t.b * anchor.x + t.d * anchor.y;
    }
    return t;
}

Affine worldTransform(const Node& node) {
    Affine t = localTransform(node);
    // Each ancestor multiplies from the left, so the node's own transform applies first and the
    // root's last.
    for (const Node* p = node.parent(); p; p = p->parent()) t = localTransform(*p) * t;
    return t;
}

// All four corners are needed because rotation can make any of them the extreme. The result is the
// upright box around them: 100 by 40 turned by 90 degrees gives 40 by 100.
Rect transformedBox(const Affine& t, Rect r) {
    const Vec2 corners[4] = {t.apply({r.minX(), r.minY()}), t.apply({r.maxX(), r.minY()}), t.apply({r.minX(), r.maxY()}),
                             t.apply({r.maxX(), r.maxY()})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace engine
