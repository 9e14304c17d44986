#pragma once
// Line-matching puzzles: photos in two groups, each with one partner in the other group. A tap
// selects a photo (its highlight stands in for it); a tap on the partner of the selected photo
// grows a line between them, and the pair is done when the line has grown. No wrong answers.
//
// Params is the member's table (places, pairs, lines, rules); Board is where the level keeps its
// nodes and flags (pointers to its named globals) and which of its methods the family calls.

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

using NodeMethod = void (HelloWorld::*)(engine::Node*);
using WinCheck = void (HelloWorld::*)();

struct Board {
    std::vector<engine::ImageButton**> photo;      // [K - 1]
    std::vector<engine::ImageButton**> highlight;  // [K - 1]
    std::vector<Flag*> selected;                   // [K - 1]
    std::vector<Flag*> done;                       // [M - 1]
    std::vector<engine::ImageButton**> middle;     // [M - 1], level 53
    engine::Sprite** background;                   // for the fit of the lines
    std::vector<NodeMethod> taps;                  // [K - 1], LevelN_photoKCallBack
    std::vector<NodeMethod> endOfLine;             // [K - 1], LevelN_win_effectK: a line started on K has grown
    WinCheck win;                                  // LevelN_win
};

/// A level file registers its table and board with `const lines::Registration registered{kTable, kBoard};`.
struct Registration {
    Registration(const Params& table, const Board& board);

private:
    tables::Registry<Params>::Registration table_;
};
/// Every registered member, in level order.
inline const tables::Registry<Params>::List& members() { return tables::Registry<Params>::all(); }
/// The member for a level, or null.
inline const Params* member(int level) { return tables::Registry<Params>::find(level); }
/// The board a level registered, or null.
const Board* boardOf(int level);

/// The pair index M - 1 of photo K, and K's partner.
int pairOf(const Params& p, int k);
int partnerOf(const Params& p, int k);

/// Where the back button goes: its factor of the fit scale and its design point.
struct Back {
    double factor;
    float x, y;
};

/// The level build: clears every selection and completion flag, begins the level on
/// "LevelN_bg.png", then adds the middle pictures (which do nothing when tapped) in a menu by
/// number, so a later number lies on top; the photos then the highlights (parked at firstPark),
/// each calling its tap, in one menu; and the back button alone in the last.
void build(HelloWorld* layer, const Params& p, const Board& b, Back back);

/// A tap on photo K or its highlight: the match step, then the selection step. A line started by
/// this tap ends in K's end-of-line call-back.
void tap(HelloWorld* layer, const Params& p, const Board& b, int k);

/// The end of a line grown by a tap on K: marks K's pair done, then runs the level's win check.
void lineGrown(HelloWorld* layer, const Params& p, const Board& b, int k);

/// The completion check: with every pair done, stop effects (as the member says) and celebrate.
void win(HelloWorld* layer, const Params& p, const Board& b);

}  // namespace lines
