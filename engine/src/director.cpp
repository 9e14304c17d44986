/*
 * Runs the game frame by frame: a step hands the queued input to menus and layers, advances the
 * actions, draws the running scene and frees nodes whose release was put off. Receivers are
 * gathered afresh from the scene tree when an event needs them, in reverse of tree order, so nodes
 * later in the tree are asked first. A touch that goes down on a menu item belongs to that item
 * until it ends and is kept from the layers; other touches go to the touch-enabled layers. Nodes
 * dropped while call-backs may be running wait in pending_ until no action pass is under way.
 */
#include "engine/director.h"

#include <algorithm>

#include "engine/action_manager.h"
#include "engine/application.h"
#include "engine/atlas_cache.h"
#include "engine/keyboard_focus.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/notification_center.h"
#include "engine/platform.h"
#include "engine/settings.h"
#include "engine/texture_cache.h"
#include "engine/view.h"
#include "receivers.h"

namespace engine {

// Ties one finger to the item it pressed. The references are weak, so a claim does not keep a
// removed item or menu alive, and dispatchTouch has to lock them again at each event.
struct Director::Claim {
    int touchId = 0;
    std::weak_ptr<Node> item;
    std::weak_ptr<Node> menu;
};

// A hidden ancestor hides the whole subtree, whatever the flags of the nodes below it, so the walk
// goes up to the root.
bool shownInTree(const Node& node) {
    for (const Node* n = &node; n; n = n->parent())
        if (!n->isVisible()) return false;
    return true;
}

namespace {

void collect(const std::shared_ptr<Node>& node, bool shown, Receivers& out) {
    // Carries the ancestors' visibility down, so a menu below a hidden node is left out. Layers
    // are collected even when hidden; their own flags decide at dispatch.
    shown = shown && node->isVisible();
    if (shown)
        if (auto menu = std::dynamic_pointer_cast<Menu>(node)) out.menus.push_back(menu);
    if (auto layer = std::dynamic_pointer_cast<Layer>(node)) out.layers.push_back(layer);
    const auto& kids = node->children();
    for (std::size_t i = 0; i < kids.size(); ++i) collect(kids[i], shown, out);
}

}  // namespace

Receivers receiversOf(Scene* scene) {
    Receivers r;
    if (!scene) return r;
    collect(scene->shared_from_this(), true, r);
    // Collecting puts a parent before its children and siblings in order. A root A with children B
    // and C gives A, B, C, reversed to C, B, A, so what comes last in the draw list is asked
    // first.
    std::reverse(r.menus.begin(), r.menus.end());
    std::reverse(r.layers.begin(), r.layers.end());
    return r;
}

ImageButton* claimantAt(const std::vector<std::shared_ptr<Menu>>& menus, Vec2 world) {
    for (const auto& menu : menus)
        if (ImageButton* item = menu->itemAt(world)) return item;
    return nullptr;
}

Director& Director::instance() {
    static Director* director = new Director();  // never destroyed: other statics may still use it at exit
    return *director;
}

Director::Director() : actions_(std::make_unique<ActionManager>()) {}

Size Director::windowSize() const { return view_ ? view_->frameSize() : Size(); }

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        logError("director", "runWithScene called with a null scene; ignored");
        return;
    }
    adoptNode(scene);
    if (scene_) retainUntilSafePoint(scene_);  // a call-back may be running inside the old one
    scene_ = std::static_pointer_cast<Scene>(scene->shared_from_this());
}

void Director::pause() { paused_ = true; }
void Director::resume() { paused_ = false; }

void Director::end() {
    // A platform that refuses leaves ended_ unset and the game running; with no platform the end
    // is recorded at once.
    if (Platform* p = platform(); p && !p->requestQuit()) return;
    ended_ = true;
}

namespace {
void graphics(GraphicsStep step) {
    if (Platform* p = platform()) p->graphicsStep(step);
}
}  // namespace

void Director::reinitDrawPrimitives() { graphics(GraphicsStep::ReinitPrimitives); }
void Director::invalidateGraphicsState() { graphics(GraphicsStep::InvalidateState); }
void Director::reloadDefaultShaders() { graphics(GraphicsStep::ReloadShaders); }
void Director::reloadAllTextures() {
    graphics(GraphicsStep::ReloadTextures);
    TextureCache::instance().reloadAll();
}
void Director::restoreDefaultGraphicsState() { graphics(GraphicsStep::RestoreDefaults); }

void Director::mainLoopStep(double dt) {
    ++frames_;
    std::deque<InputEvent> events;
    events.swap(input_);  // input queued while dispatching waits for the next frame
    for (const InputEvent& e : events) dispatch(e);
    releasePending();
    // A paused step has still counted its frame, delivered input and released nodes, so a
    // call-back can call resume. Game time, actions, drawing and texture work stand still.
    if (paused_) return;
    time_ += dt;
    actions_->step(dt);
    releasePending();
    TextureCache::instance().trim();
    if (scene_)
        if (Platform* p = platform()) p->drawScene(*scene_, displayStats_);
    TextureCache::instance().loadAsked();  // pictures asked for ahead never delay the frame
}

ImageButton* Director::menuItemAt(Vec2 world) const { return claimantAt(receiversOf(scene_.get()).menus, world); }

// View points count y down from the top, world points count it up from the bottom: with a height
// of 320, y 20 becomes 300.
Vec2 Director::toWorld(Vec2 viewPoint) const { return {viewPoint.x, windowSize().height - viewPoint.y}; }

void Director::retainUntilSafePoint(std::shared_ptr<Node> node) {
    if (node) pending_.push_back(std::move(node));
}

void Director::releasePending() {
    if (actions_->isStepping()) return;  // never free inside a pass
    // Destructors release whole subtrees; nothing they do adds to the pool, but loop to be sure.
    while (!pending_.empty()) {
        // Swapped out first, so a destructor that retains another node adds to pending_ and not to
        // the vector being destroyed.
        std::vector<std::shared_ptr<Node>> doomed;
        doomed.swap(pending_);
    }
}

void Director::dispatch(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::Type::TouchDown:
        case InputEvent::Type::TouchMove:
        case InputEvent::Type::TouchUp:
        case InputEvent::Type::TouchCancel:
            dispatchTouch(event);
            break;
        case InputEvent::Type::BackKey: {
            Receivers r = receiversOf(scene_.get());
            // The list shares ownership of its layers, so a handler that removes another layer
            // cannot free it during the loop. The flags are read just before each call, because an
            // earlier handler may have changed them.
            for (const auto& layer : r.layers)
                if (layer->isBackKeyEnabled() && layer->isInRunningScene()) layer->onBackKey();
            break;
        }
        case InputEvent::Type::Background:
            if (Application* app = Application::instance()) app->didEnterBackground();
            break;
        case InputEvent::Type::Foreground:
            if (Application* app = Application::instance()) app->willEnterForeground();
            break;
    }
}

void Director::dispatchTouch(const InputEvent& given) {
    using Type = InputEvent::Type;
    // As on a real screen, a touch starts only on the surface's pixels, and a finger that slides
    // off the edge is last seen at the edge. A touch that started elsewhere is not heard at all.
    InputEvent event = given;
    const Size surface = windowSize();
    // Without a positive surface size there is no edge to test against, so touches pass through
    // unfiltered and unclamped.
    if (surface.width > 0 && surface.height > 0) {
        const Vec2 at = event.location;
        const bool inside = at.x >= 0 && at.x < surface.width && at.y >= 0 && at.y < surface.height;
        auto off = std::find(offSurface_.begin(), offSurface_.end(), event.touchId);
        if (event.type == Type::TouchDown) {
            // A new down wipes the mark an earlier touch with the same id may have left, even if
            // its up never arrived.
            if (off != offSurface_.end()) offSurface_.erase(off);
            if (!inside) {
                offSurface_.push_back(event.touchId);
                return;
            }
        } else if (off != offSurface_.end()) {
            // The mark stays until the finger lifts, so sliding on to the surface does not start a
            // touch half-way.
            if (event.type == Type::TouchUp || event.type == Type::TouchCancel) offSurface_.erase(off);
            return;
        }
        // The last pixel lies at size - 1: on a surface 480 wide, x 500 becomes 479.
        event.location = {std::clamp(at.x, 0.0f, surface.width - 1), std::clamp(at.y, 0.0f, surface.height - 1)};
    }
    const Vec2 world = toWorld(event.location);

    auto last = std::find_if(lastTouch_.begin(), lastTouch_.end(), [&](const auto& t) { return t.first == event.touchId; });
    // The previous point has to be read before lastTouch_ is changed below. A touch without a
    // record uses its own location, so its first movement is zero.
    Touch touch{event.touchId, event.location, last != lastTouch_.end() ? last->second : event.location};
    if (event.type == Type::TouchUp || event.type == Type::TouchCancel) {
        if (last != lastTouch_.end()) lastTouch_.erase(last);
    } else if (last != lastTouch_.end()) {
        last->second = event.location;
    } else {
        lastTouch_.emplace_back(event.touchId, event.location);
    }

    auto claimIt = std::find_if(claims_.begin(), claims_.end(), [&](const auto& c) { return c->touchId == event.touchId; });
    std::shared_ptr<Claim> claim = claimIt != claims_.end() ? *claimIt : nullptr;
    // Erased before any call-back runs, as activate may lead to code that changes claims_. The
    // local claim keeps the object alive after the erase.
    if (claim && (event.type == Type::TouchDown || event.type == Type::TouchUp || event.type == Type::TouchCancel))
        claims_.erase(claimIt);
    if (claim && event.type == Type::TouchDown) {  // the platform lost an up: forget the old press
        if (auto stale = claim->item.lock()) static_cast<ImageButton*>(stale.get())->setPressed(false);
        claim = nullptr;
    }

    if (claim) {
        auto item = std::static_pointer_cast<ImageButton>(claim->item.lock());
        auto menu = std::static_pointer_cast<Menu>(claim->menu.lock());
        // The claim of a vanished item still swallows the rest of the touch, so no layer gets a
        // move or an up whose down it never saw.
        if (!item) return;
        // Worked out anew for each event, so sliding off the item releases it and sliding back
        // presses it again. Only the claiming menu is asked, so another menu that has come to lie
        // above does not take the touch over.
        const bool over = menu && item->isInRunningScene() && item->parent() == menu.get() && shownInTree(*menu) &&
                          menu->itemAt(world) == item.get();
        // On an up the item is released before its call-back runs; a cancel releases it without a
        // call.
        item->setPressed(event.type == Type::TouchMove && over);
        if (event.type == Type::TouchUp && over) item->activate();
        return;
    }

    Receivers r = receiversOf(scene_.get());
    if (event.type == Type::TouchDown) {
        if (ImageButton* item = claimantAt(r.menus, world)) {
            auto c = std::make_shared<Claim>();
            c->touchId = event.touchId;
            c->item = item->shared_from_this();
            c->menu = item->parent()->shared_from_this();
            claims_.push_back(std::move(c));
            item->setPressed(true);
            return;
        }
    }

    // Each event carries one finger, so layers receive sets of one even while several fingers are
    // down.
    const TouchSet set{touch};
    for (const auto& layer : r.layers) {
        if (!layer->isTouchEnabled() || !layer->isInRunningScene()) continue;
        switch (event.type) {
            case Type::TouchDown: layer->onTouchesBegan(set); break;
            case Type::TouchMove: layer->onTouchesMoved(set); break;
            case Type::TouchUp: layer->onTouchesEnded(set); break;
            case Type::TouchCancel: layer->onTouchesCancelled(set); break;
            default: break;
        }
    }
}

// Call this outside an action pass: during one releasePending frees nothing, and the retained
// nodes would outlive the caches and the view cleared below.
void Director::reset() {
    actions_->clear();
    KeyboardFocus::instance().reset();
    claims_.clear();
    lastTouch_.clear();
    offSurface_.clear();
    input_.clear();
    {
        // Moving leaves scene_ null before the old tree is destroyed at the end of this block, so
        // destructors that ask the director find no half-destroyed scene.
        std::shared_ptr<Scene> old = std::move(scene_);
    }
    releasePending();
    AtlasCache::instance().clear();
    TextureCache::instance().clear();
    NotificationCenter::instance().clear();
    Settings::instance().reload();
    View::destroyShared();
    view_ = nullptr;
    displayStats_ = false;
    interval_ = 1.0 / 60.0;
    paused_ = false;
    ended_ = false;
    time_ = 0;
    frames_ = 0;
}

}  // namespace engine
