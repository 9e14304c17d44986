#pragma once
// Drag-and-drop puzzles: the child picks a piece up (touch down), drags it (move) and lets it go
// (up). A right piece released inside its drop zone snaps into place; anything else glides home.
// Each member is a table of its targets and pieces; the layer's touch handlers find the member
// of the level now shown and run the three steps below on it.

#include <vector>

#include "core/HelloWorld.h"
#include "core/globals.h"
#include "engine/keyboard_focus.h"
#include "engine/sprite.h"
#include "mechanics/level_tables.h"
#include "mechanics/touch_point.h"

namespace drag {

/// A drop zone: design x-range and y-range, bounds inclusive.
struct Zone {
    float x0, x1, y0, y1;
};

/// A photo that marks where a right piece belongs.
struct Target {
    engine::Sprite** node;
    const char* image;
    float x, y;
    bool blinks;  // blinks forever from set-up until it is filled
};

/// Where an accepted piece goes.
enum class Placed { AtPoint, AtTargetNow, Removed };

/// A draggable photo. A right piece has a target flag and a drop zone; a decoy has neither.
struct Piece {
    engine::Sprite** node;
    const char* image;
    float homeX, homeY;
    Flag* moving;
    // Right pieces only.
    Flag* targetFlag = nullptr;
    Zone zone{};
    Placed placed = Placed::AtPoint;
    float placedX = 0, placedY = 0;
    int target = -1;  // index of the target that reacts (blinks once, or is replaced)
    bool rightSound = true;

    bool isRight() const { return targetFlag != nullptr; }
};

/// What an accepted piece does to its target.
enum class TargetReaction {
    BlinkOnce,  // stop the endless blink, one blink of 0.5 s
    Replace,    // target and piece leave; a new picture takes the target's place
    None,
};

/// A still picture of the level, never touched (a board under the pieces, a completion picture,
/// the replacement of a filled target).
struct Picture {
    engine::Sprite** node;
    const char* image;
    float x, y;
};

struct Member {
    int level = 0;
    engine::Sprite** background = nullptr;  // for the fit scale of pictures made during play
    std::vector<Target> targets;
    std::vector<Piece> pieces;  // grab order, which is also the drag order
    Flag* solved = nullptr;     // LevelN_win
    TargetReaction reaction = TargetReaction::BlinkOnce;
    /// False: the right piece is judged on every touch up, grabbed or not.
    bool dropNeedsGrab = true;
    /// False: a refused right piece goes home silently.
    bool wrongSoundForRight = true;
    /// A board under the pieces, the endless blink of all pieces until the first pick-up (kept in
    /// the tag of the first piece), and the picture shown on completion.
    Picture board{};
    bool piecesBlinkUntilFirstPickUp = false;
    Picture completion{};
    /// With TargetReaction::Replace: the picture that replaces target and piece.
    Picture replacement{};
};

/// Table rows: a member of level n over its background; a decoy; a right piece that goes to
/// `placedX, placedY` (design point) and makes target `target` react; the same placed otherwise.
Member start(int level, engine::Sprite** background);
Piece decoy(engine::Sprite** node, const char* image, float x, float y, Flag* moving);
Piece right(engine::Sprite** node, const char* image, float x, float y, Flag* moving, Flag* targetFlag, Zone zone,
            float placedX, float placedY, int target, bool rightSound = true);
Piece rightPlaced(Piece p, Placed placed);

/// A level file registers its table with `const drag::Registration registered{kTable};`.
using Registration = tables::Registry<Member>::Registration;
/// Every registered member, in level order.
inline const tables::Registry<Member>::List& members() { return tables::Registry<Member>::all(); }
/// The member for a level, or null.
inline const Member* member(int level) { return tables::Registry<Member>::find(level); }

/// Builds the member's photos into the layer in the usual order (board, targets, pieces in grab
/// order, with the fit of the background), starts the blinking, clears its flags. A level whose
/// catalogue orders its photos otherwise makes them itself and calls prepare().
void build(HelloWorld* layer, const Member& m);
/// Starts the blinking of targets (and of the pieces, where they blink until the first pick-up),
/// sets the first-pick-up tag to 0, clears the member's target flags and solved flag, and lets go
/// of every piece.
void prepare(const Member& m);

/// True when the touch point lies in the central half of the node's unscaled image around its
/// position (±W/4, ±H/4, inclusive).
bool grabs(const engine::Node& node, touch::Point at);

void touchDown(const Member& m, touch::Point at);
void touchMove(const Member& m, touch::Point at);
void touchUp(HelloWorld* layer, const Member& m, touch::Point at);
/// A cancelled touch lets go of everything it held, so no piece follows a later finger.
void touchCancelled(const Member& m);

/// The keyboard's stops on the drag level now shown, until it is solved: every piece a finger
/// could pick up (its grab rectangle) while nothing is held, and while a piece is held the drop
/// zone of every right piece still to be placed.
void focusStops(bool holding, std::vector<engine::FocusTarget>& out);

}  // namespace drag
