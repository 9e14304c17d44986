#pragma once
// Line-matching puzzles: photos in two groups, each with one partner in the other group. A tap
// selects a photo (its highlight stands in for it); a tap on the partner of the selected photo
// grows a line between them, and the pair is done when the line has grown. No wrong answers.
//
// Params is the member's table (places, pairs, lines, rules); Board is where the level keeps its
// nodes and flags (pointers to its named globals).

#include <functional>
#include <vector>

#include "core/HelloWorld.h"
#include "core/globals.h"
#include "framework/level_skeleton.h"
#include "mechanics/level_tables.h"

namespace lines {

/// Plain: a match resets every photo, a selection every other photo. Keeping: done pairs keep
/// their highlights and are left alone by later resets and selections.
enum class Variant { Plain, Keeping };
/// The window scale a line's target scale is a factor of.
enum class Axis { Width, Height };

struct Pair {
    int a, b;  // photo numbers K
    const char* line;
    float x, y;   // line position, design point
    float scale;  // target scale = w1 (or h1) times this
};

/// A picture between a pair's photos that fades out when the pair is matched (level 53).
struct Middle {
    int number;  // K of LevelN_photoK
    const char* image;
    float x, y;
};

struct Params {
    int level = 0;
    Variant variant = Variant::Plain;
    std::vector<engine::Vec2> places;  // photo K at places[K - 1], design points
    std::vector<Pair> pairs;           // pair M at pairs[M - 1]
    Axis axis = Axis::Width;
    bool matchGuard = true;                 // a done pair cannot be matched again
    bool stopEffectsOnWin = true;           // completion stops all effects first
    engine::Vec2 firstPark = level::kPark;  // where the highlights wait when the level is built
    std::vector<Middle> middles;            // one per pair, or none
};

/// A member of level n with its variant, places and pairs; the other rules at their defaults.
Params table(int level, Variant variant, std::vector<engine::Vec2> places, std::vector<Pair> pairs);

/// A level file registers its table with `const lines::Registration registered{kTable};`.
using Registration = tables::Registry<Params>::Registration;
/// Every registered member, in level order.
inline const tables::Registry<Params>::List& members() { return tables::Registry<Params>::all(); }
/// The member for a level, or null.
inline const Params* member(int level) { return tables::Registry<Params>::find(level); }

struct Board {
    std::vector<engine::ImageButton**> photo;      // [K - 1]
    std::vector<engine::ImageButton**> highlight;  // [K - 1]
    std::vector<Flag*> selected;                   // [K - 1]
    std::vector<Flag*> done;                       // [M - 1]
    std::vector<engine::ImageButton**> middle;     // [M - 1], level 53
    engine::Sprite** background;                   // for the fit of the lines
};

/// The pair index M - 1 of photo K, and K's partner.
int pairOf(const Params& p, int k);
int partnerOf(const Params& p, int k);

/// Clears every selection and completion flag.
void clearFlags(const Board& b);

/// The photos then the highlights (parked at firstPark), each calling `tapOf(K)`, with the fit;
/// and, where the member has them, the middle pictures (which do nothing when tapped).
struct Made {
    std::vector<engine::ImageButton*> photosAndHighlights;
    std::vector<engine::ImageButton*> middles;
};
Made make(const Params& p, const Board& b, const level::Fit& fit,
          const std::function<engine::NodeCallback(int k)>& tapOf);

/// A tap on photo K or its highlight: the match step, then the selection step. `endOfLine` is
/// the call-back run when a line started by this tap has grown (LevelN_win_effectK).
void tap(HelloWorld* layer, const Params& p, const Board& b, int k, engine::NodeCallback endOfLine);

/// The end of a line grown by a tap on K: marks K's pair done.
void lineGrown(const Params& p, const Board& b, int k);

/// The completion check: with every pair done, stop effects (as the member says) and celebrate.
void win(HelloWorld* layer, const Params& p, const Board& b);

}  // namespace lines
