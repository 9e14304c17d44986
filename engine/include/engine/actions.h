#pragma once
// The action set: factories return shared action values to pass to Node::runAction.

#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/action.h"
#include "engine/types.h"

namespace engine {

class SpriteFrame;
using SpriteFramePtr = std::shared_ptr<SpriteFrame>;

namespace actions {

/// Moves the node's position to `to` over `seconds`.
ActionPtr moveTo(double seconds, Vec2 to);
/// Turns to `degrees` by the shortest way from the current angle (both taken modulo 360).
ActionPtr rotateTo(double seconds, float degrees);
/// Scales uniformly to `scale`.
ActionPtr scaleTo(double seconds, float scale);
/// Scales the two axes to `sx`, `sy`.
ActionPtr scaleTo(double seconds, float sx, float sy);
/// Opacity to 0.
ActionPtr fadeOut(double seconds);
/// Opacity to 255.
ActionPtr fadeIn(double seconds);
/// Toggles visibility `times` times over `seconds`; at its end the node is shown as it was when
/// the blink started.
ActionPtr blink(double seconds, int times);
/// Jumps to `to` along `jumps` arcs of `height` pixels.
ActionPtr jumpTo(double seconds, Vec2 to, float height, int jumps);
/// Waits.
ActionPtr delay(double seconds);
/// Calls `fn` with the node the action runs on.
ActionPtr callback(NodeCallback fn);
/// Calls a member function of `target` (usually the main layer) with the node.
template <class T, class Base>
ActionPtr callback(T* target, void (T::*method)(Base*)) {
    return callback(bindCallback(target, method));
}
/// Runs the actions one after the other, carrying leftover time from one into the next.
ActionPtr sequence(std::vector<ActionPtr> steps);
/// Runs the actions side by side; ends with the longest.
ActionPtr spawn(std::vector<ActionPtr> parts);
/// Restarts `action` each time it ends, forever.
ActionPtr repeatForever(ActionPtr action);
/// Shows the frames one after the other on the target sprite, `delayPerFrame` seconds each; the
/// action holds its own references, so the frames outlive an unload of their atlas. On a node
/// that is not a sprite it only waits.
ActionPtr frameAnimation(std::vector<SpriteFramePtr> frames, double delayPerFrame);

}  // namespace actions
}  // namespace engine
