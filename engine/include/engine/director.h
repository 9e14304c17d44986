#pragma once
// The director: window size, frame clock, the running scene, pause/resume, input dispatch.
//
// A frame (mainLoopStep) dispatches the input queued since the last frame, then (unless paused)
// steps every running action by the frame's time, then releases nodes removed during the frame,
// then draws. Input, call-backs and builders may remove nodes or clear whole layers at any point:
// nothing is freed until the safe point after the step.

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/layer.h"
#include "engine/types.h"

namespace engine {

class View;
class ActionManager;
class ImageButton;

/// An input event as the platform reports it; touch positions are in view coordinates.
struct InputEvent {
    enum class Type { TouchDown, TouchMove, TouchUp, TouchCancel, BackKey, Background, Foreground };
    Type type = Type::TouchDown;
    int touchId = 0;
    Vec2 location;
};

class Director {
public:
    static Director& instance();

    void setView(View* view) { view_ = view; }
    View* view() const { return view_; }
    /// The window size in pixels (the view's frame size; 0 × 0 without a view).
    Size windowSize() const;

    void setDisplayStats(bool on) { displayStats_ = on; }
    bool displayStats() const { return displayStats_; }
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double animationInterval() const { return interval_; }

    /// Makes `scene` the running scene (the director keeps it).
    void runWithScene(Scene* scene);
    Scene* runningScene() const { return scene_.get(); }

    /// Stops the frame clock: actions do not advance and nothing is drawn until resume.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    /// Asks the platform to end the app.
    void end();
    bool hasEnded() const { return ended_; }

    /// Surface re-creation steps (the platform does the drawing side; textures reload here).
    void reinitDrawPrimitives();
    void invalidateGraphicsState();
    void reloadDefaultShaders();
    void reloadAllTextures();
    void restoreDefaultGraphicsState();

    /// Queues input for the next frame.
    void queueInput(const InputEvent& event) { input_.push_back(event); }
    /// Runs one frame of `dt` seconds.
    void mainLoopStep(double dt);
    /// Seconds of action time since the engine was reset (sum of stepped frames).
    double time() const { return time_; }
    /// Frames run since the engine was reset.
    long frameCount() const { return frames_; }

    /// The menu item that would claim a touch beginning at `world` (pixels, origin bottom-left):
    /// the shown menus of the running scene are asked topmost first, as touches are dispatched.
    ImageButton* menuItemAt(Vec2 world) const;

    /// View point (origin top-left) to world pixels (origin bottom-left, y up).
    Vec2 toWorld(Vec2 viewPoint) const;

    ActionManager& actionManager() { return *actions_; }
    /// Keeps a node alive until the next safe point (creation pool, removed nodes).
    void retainUntilSafePoint(std::shared_ptr<Node> node);
    /// Releases what retainUntilSafePoint kept; called by mainLoopStep, never inside a step.
    void releasePending();

    /// Tears everything down (scene, actions, caches, pools, input, time, view, application
    /// pointer stays the caller's): the next test starts from a clean engine.
    void reset();

private:
    Director();
    void dispatch(const InputEvent& event);
    void dispatchTouch(const InputEvent& given);

    View* view_ = nullptr;
    bool displayStats_ = false;
    double interval_ = 1.0 / 60.0;
    std::shared_ptr<Scene> scene_;
    bool paused_ = false;
    bool ended_ = false;
    double time_ = 0;
    long frames_ = 0;
    std::deque<InputEvent> input_;
    std::unique_ptr<ActionManager> actions_;
    std::vector<std::shared_ptr<Node>> pending_;
    struct Claim;
    std::vector<std::shared_ptr<Claim>> claims_;  // touches claimed by menu items
    std::vector<std::pair<int, Vec2>> lastTouch_;  // touch id -> its last view location
    std::vector<int> offSurface_;                  // touches that began outside the surface
};

}  // namespace engine
