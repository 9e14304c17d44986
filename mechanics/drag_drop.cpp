/*
 * Runs a drag puzzle from its Member table. build makes the sprites and prepare resets the flags
 * and starts the blinks; then touchDown marks pieces as held, touchMove carries one, and touchUp
 * places it or sends it home. The changing state sits in the sprite pointers and flags that the
 * table points to, so the Member itself stays const. Once every right piece has its flag set,
 * touchUp marks the level solved and starts the celebration.
 */
#include "mechanics/drag_drop.h"

#include "engine/actions.h"
#include "framework/level_skeleton.h"
#include "framework/sound.h"
#include "mechanics/celebration.h"

namespace drag {

namespace a = engine::actions;

Member start(int level, engine::Sprite** background) {
    Member m;
    m.level = level;
    m.background = background;
    return m;
}

Piece decoy(engine::Sprite** node, const char* image, float x, float y, Flag* moving) {
    return Piece{node, image, x, y, moving};
}

Piece right(engine::Sprite** node, const char* image, float x, float y, Flag* moving, Flag* targetFlag, Zone zone,
            float placedX, float placedY, int target, bool rightSound) {
    Piece p{node, image, x, y, moving};
    p.targetFlag = targetFlag;
    p.zone = zone;
    p.placed = Placed::AtPoint;
    p.placedX = placedX;
    p.placedY = placedY;
    p.target = target;
    p.rightSound = rightSound;
    return p;
}

Piece rightPlaced(Piece p, Placed placed) {
    p.placed = placed;
    return p;
}

namespace {

engine::ActionPtr endlessBlink() { return a::repeatForever(a::blink(1.0, 1)); }

void blinkOnce(engine::Node* node, double seconds) {
    node->stopAllActions();
    node->runAction(a::blink(seconds, 1));
}

engine::Sprite* makePicture(HelloWorld* layer, const Picture& p, const level::Fit& fit) {
    engine::Sprite* s = level::sprite(layer, p.image, fit, p.x, p.y);
    if (p.node) *p.node = s;
    return s;
}

void glideHome(const Piece& p) { (*p.node)->runAction(a::moveTo(0.5, level::design(p.homeX, p.homeY))); }

bool insideZone(const engine::Node& node, const Zone& z) {
    // The node's position decides, not the finger's. w1 and h1 scale the design bounds to the
    // units of positions: with w1 at 2, an x-range of 100 to 300 accepts 200 to 600.
    const engine::Vec2 at = node.position();
    return z.x0 * w1 <= at.x && at.x <= z.x1 * w1 && z.y0 * h1 <= at.y && at.y <= z.y1 * h1;
}

void firstPickUp(const Member& m) {
    // The first piece's tag speaks for the whole set: prepare sets it to 0 and the first pick-up
    // to 1, so later pick-ups leave the pieces alone. The member needs at least one piece.
    engine::Sprite* first = *m.pieces.front().node;
    if (!first || first->tag() != 0) return;
    first->setTag(1);
    for (const Piece& p : m.pieces)
        if (*p.node) blinkOnce(*p.node, 0.2);
}

void accept(HelloWorld* layer, const Member& m, const Piece& p) {
    if (p.rightSound) sound::play(sound::Right);
    *p.targetFlag = 1;
    engine::Sprite* piece = *p.node;
    // An index of -1 leaves `target` null, and the cases below that test it then do nothing to a
    // target.
    engine::Sprite* target = p.target >= 0 ? *m.targets[p.target].node : nullptr;
    // A piece let go while it still glides home would otherwise be carried off its place.
    piece->stopAllActions();
    switch (p.placed) {
        case Placed::AtPoint:
            piece->setPosition(level::design(p.placedX, p.placedY));
            break;
        case Placed::AtTargetNow:
            if (target) piece->setPosition(target->position());
            break;
        // The piece keeps its position here; it leaves the layer in the Replace reaction, which
        // level 26 pairs with this.
        case Placed::Removed:
            break;
    }
    switch (m.reaction) {
        case TargetReaction::BlinkOnce:
            if (target) blinkOnce(target, 0.5);
            break;
        case TargetReaction::Replace:
            // Replace needs a valid target index. Both slots become null once their sprites are
            // gone, and the touch functions test the slots before they use a sprite.
            if (target) layer->removeChild(target, true);
            layer->removeChild(piece, true);
            *m.targets[p.target].node = nullptr;
            *p.node = nullptr;
            makePicture(layer, m.replacement, level::fitOf(*m.background));
            break;
        case TargetReaction::None:
            break;
    }
}

bool allFilled(const Member& m) {
    // Decoys do not count; a member without right pieces would be complete at its first touch up.
    for (const Piece& p : m.pieces)
        if (p.isRight() && !*p.targetFlag) return false;
    return true;
}

}  // namespace

void prepare(const Member& m) {
    // A finger still down when the level was last left let go where no level listened; the
    // level starts holding nothing, or that piece would follow the next finger.
    touchCancelled(m);
    for (const Piece& p : m.pieces)
        if (p.targetFlag) *p.targetFlag = 0;
    *m.solved = 0;
    for (const Target& t : m.targets)
        if (t.blinks && *t.node) (*t.node)->runAction(endlessBlink());
    if (m.piecesBlinkUntilFirstPickUp) {
        for (const Piece& p : m.pieces)
            if (*p.node) (*p.node)->runAction(endlessBlink());
        // Makes firstPickUp act again when the level is replayed.
        if (*m.pieces.front().node) (*m.pieces.front().node)->setTag(0);
    }
}

void build(HelloWorld* layer, const Member& m) {
    const level::Fit fit = level::fitOf(*m.background);
    if (m.board.image) makePicture(layer, m.board, fit);
    for (const Target& t : m.targets) *t.node = level::sprite(layer, t.image, fit, t.x, t.y);
    for (const Piece& p : m.pieces) *p.node = level::sprite(layer, p.image, fit, p.homeX, p.homeY);
    // Comes last because the blinks run on the sprites made just above.
    prepare(m);
}

bool grabs(const engine::Node& node, touch::Point at) {
    const engine::Vec2 c = node.position();
    const engine::Size s = node.contentSize();
    const float x = static_cast<float>(at.x);
    const float y = static_cast<float>(at.y);
    // A quarter of the size to each side: an image of 120 by 80 at (300, 200) is grabbed from x
    // 270 to 330 and y 180 to 220.
    return c.x - s.width / 4 <= x && x <= c.x + s.width / 4 && c.y - s.height / 4 <= y && y <= c.y + s.height / 4;
}

void touchDown(const Member& m, touch::Point at) {
    for (const Piece& p : m.pieces) {
        if (!*p.node || (p.isRight() && *p.targetFlag)) continue;
        // The loop goes on after a hit, so overlapping pieces can all be marked as held; touchMove
        // then carries only the first of them in table order.
        if (!grabs(**p.node, at)) continue;
        *p.moving = 1;
        if (m.piecesBlinkUntilFirstPickUp) firstPickUp(m);
    }
}

void touchMove(const Member& m, touch::Point at) {
    for (const Piece& p : m.pieces) {
        if (*p.moving && *p.node) {
            (*p.node)->setPosition(static_cast<float>(at.x), static_cast<float>(at.y));
            return;
        }
    }
}

void touchUp(HelloWorld* layer, const Member& m, touch::Point) {
    for (const Piece& p : m.pieces) {
        if (!p.isRight() || !*p.node) continue;
        const bool held = *p.moving != 0;
        // With dropNeedsGrab false, a right piece whose position lies in its zone is accepted on a
        // touch up even if it was not held.
        if (!*p.targetFlag && (held || !m.dropNeedsGrab) && insideZone(**p.node, p.zone)) {
            accept(layer, m, p);
        } else if (held) {
            glideHome(p);
            if (m.wrongSoundForRight) sound::play(sound::Wrong);
        }
    }
    bool decoyHeld = false;
    for (const Piece& p : m.pieces)
        if (!p.isRight() && *p.moving) decoyHeld = true;
    // One held decoy sends all decoys home, with a single wrong sound however many were held.
    if (decoyHeld) {
        for (const Piece& p : m.pieces)
            if (!p.isRight() && *p.node) glideHome(p);
        sound::play(sound::Wrong);
    }
    // The moving flags are cleared only now because both loops above read them.
    touchCancelled(m);
    if (allFilled(m)) {
        if (m.completion.image) makePicture(layer, m.completion, level::fitOf(*m.background));
        *m.solved = 1;
        randomCelebration(layer);
    }
}

void touchCancelled(const Member& m) {
    for (const Piece& p : m.pieces) *p.moving = 0;
}

void focusStops(bool holding, std::vector<engine::FocusTarget>& out) {
    const Member* m = Page_status == 3 ? member(currentLevel) : nullptr;
    if (!m || *m->solved) return;
    for (const Piece& p : m->pieces) {
        engine::Sprite* node = *p.node;
        if (!node || (p.isRight() && *p.targetFlag)) continue;
        engine::FocusTarget t;
        if (holding) {
            // A decoy has no zone, so it offers no place to drop.
            if (!p.isRight()) continue;
            const Zone& z = p.zone;
            t.role = engine::FocusTarget::Role::Place;
            // The rectangle takes an origin and a size: x 100 to 300 becomes origin 100 and width
            // 200, before scaling.
            t.box = t.reach = engine::Rect(z.x0 * w1, z.y0 * h1, (z.x1 - z.x0) * w1, (z.y1 - z.y0) * h1);
            t.key = &p.zone;
        } else {
            // A finger grabs a piece whether or not a blink hides it just now.
            const engine::Vec2 c = node->position();
            const engine::Size s = node->contentSize();
            t.role = engine::FocusTarget::Role::PickUp;
            t.box = node->worldBoundingBox();
            // The same area that grabs() tests, written as a corner and half the width and height.
            t.reach = engine::Rect(c.x - s.width / 4, c.y - s.height / 4, s.width / 2, s.height / 2);
            t.node = node->shared_from_this();
            t.key = &p;
        }
        out.push_back(std::move(t));
    }
}

}  // namespace drag
