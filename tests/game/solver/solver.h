#pragma once
// The autoplay solver: knows the solution of each level from the level and family tables and
// plays it through a Player (the test driver, a benchmark, the desktop demo mode).

#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/types.h"

namespace solver {

/// What the solver needs of whoever runs the game.
class Player {
public:
    virtual ~Player() = default;
    /// Touch down and up at a world pixel.
    virtual void tap(engine::Vec2 pixel) = 0;
    /// Touch down at `from`, a few moves, touch up at `to` (world pixels).
    virtual void drag(engine::Vec2 from, engine::Vec2 to) = 0;
    /// Lets game time pass.
    virtual void wait(double seconds) = 0;
};

/// A point of the button, as drawn, where a tap reaches it (or a hotspot lying over it at the
/// same place), trying its centre first; its centre when no such point is found.
engine::Vec2 tapPoint(const engine::Node* button);

/// Whether the solver has a solution on file for level n.
bool knows(int level);
/// The levels (1–60) it has no solution for, so a caller can say which it skips.
std::vector<int> unknownLevels();

/// Plays the solution of the level now shown (currentLevel), up to the last right answer; the
/// celebration and the pass flow are left to run. False when the level has no known solution or
/// lacks the nodes its solution needs.
bool solve(Player& player);

/// Solves the level now shown and waits until another level (or page) is built, at most
/// `timeout` seconds after the last answer. True when the game moved on.
bool solveAndPass(Player& player, double timeout = 10.0);

/// What a playthrough of every known level came to.
struct Playthrough {
    std::vector<int> played;   // passed
    std::vector<int> failed;   // could not be opened or passed
    std::vector<int> unknown;  // no solution on file
};

/// Plays every level it knows, 1 to 60, from wherever the game is: one that the pass flow did
/// not open is opened with `open(n)` (which leaves a level on show first); a level played in
/// stages passes more than once. Stops when `running()` turns false.
Playthrough playKnownLevels(Player& player, const std::function<void(int)>& open,
                            const std::function<bool()>& running = [] { return true; });

}  // namespace solver
