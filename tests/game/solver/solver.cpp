/*
 * Looks up the script for currentLevel in a table built once and runs it against a Player, which
 * supplies the taps, drags and waits. Scripts keep the addresses of the level globals rather than
 * the nodes, so they find the current nodes each time a level is rebuilt. solve() notes the level
 * before its script starts, and the steps compare against that note so that a level change halfway
 * stops the touches. On top of it, solveAndPass() waits for the game to move on, and
 * playKnownLevels() repeats that over the 60 levels.
 */
#include "solver.h"

#include <functional>
#include <map>

#include "core/HelloWorld.h"
#include "core/globals.h"
#include "engine/director.h"
#include "engine/menu.h"
#include "framework/level_skeleton.h"
#include "mechanics/colour_fill.h"
#include "mechanics/drag_drop.h"
#include "mechanics/line_matching.h"
#include "scripts.h"

namespace solver {

namespace {

// The item a touch at `at` reaches, as the engine dispatches it.
const engine::Node* claimerAt(engine::Vec2 at) { return engine::Director::instance().menuItemAt(at); }

// Another node at exactly the same position counts as the button, which covers a hotspot laid over
// a picture; a null claimer (nothing hit) does not.
bool reaches(const engine::Node* claimer, const engine::Node* button) {
    return claimer == button || (claimer && claimer->position() == button->position());
}

// The level a script plays.
int playing = 0;

// The drag levels are solved from their tables; each page adds the rest.
const Scripts& scripts() {
    static const Scripts all = [] {
        Scripts s;
        // Drag scripts go in first, so a page that assigns the same level number replaces them.
        for (const drag::Member& m : drag::members()) s[m.level] = dragAll(m.level);
        addPage1(s);
        addPage2(s);
        addPage3(s);
        return s;
    }();
    return all;
}

}  // namespace

bool stillOnShow() { return Page_status == 3 && currentLevel == playing; }

void tapButton(Player& p, engine::ImageButton* const* button) {
    // The check must come before `*button` is read, because the global may point at a destroyed
    // node once the level is gone.
    if (stillOnShow()) p.tap(tapPoint(*button));
}

Script tapAll(Buttons answers, double pause) {
    return [answers, pause](Player& p) {
        for (engine::ImageButton** b : answers) {
            tapButton(p, b);
            p.wait(pause);
        }
        // True even if the level went away halfway: the remaining taps are then skipped, though
        // their pauses still run.
        return true;
    };
}

Script matchAll(int level, Buttons photos) {
    return [level, photos](Player& p) {
        const lines::Params* table = lines::member(level);
        for (const lines::Pair& pair : table->pairs) {
            // Pair numbers count from 1: a pair (1, 4) taps photos[0] and then photos[3].
            tapButton(p, photos[pair.a - 1]);
            p.wait(0.1);
            tapButton(p, photos[pair.b - 1]);
            p.wait(0.8);
        }
        return true;
    };
}

Script colourAll(const std::vector<colour::Swatch>* palette, const std::vector<colour::Area>* table, Buttons areas,
                 double settle) {
    return [palette, table, areas, settle](Player& p) {
        for (int c = 0; c < static_cast<int>(palette->size()); ++c) {
            tapButton(p, (*palette)[c].button);
            p.wait(0.1);
            for (std::size_t i = 0; i < table->size(); ++i) {
                // `needs` is an index into the palette, so an area with needs 1 is tapped in the
                // second round, after the second swatch.
                if ((*table)[i].needs != c) continue;
                tapButton(p, areas[i]);
                p.wait(0.1);
            }
        }
        p.wait(settle);
        return true;
    };
}

Script dragAll(int level) {
    return [level](Player& p) {
        const drag::Member* m = drag::member(level);
        // Every piece is checked before the first drag, so a false result means nothing was moved.
        for (const drag::Piece& piece : m->pieces)
            if (!*piece.node) return false;  // the level does not make its pieces yet
        for (const drag::Piece& piece : m->pieces) {
            if (!stillOnShow()) return true;
            if (!piece.isRight() || !*piece.node) continue;
            const drag::Zone& z = piece.zone;
            // The zone is in design units and the piece's position in pixels, so only the target
            // is converted; a zone from 100 to 200 across is aimed at 150.
            p.drag((*piece.node)->position(), level::design((z.x0 + z.x1) / 2, (z.y0 + z.y1) / 2));
            p.wait(0.1);
        }
        return true;
    };
}

engine::Vec2 tapPoint(const engine::Node* button) {
    const engine::Rect box = button->worldBoundingBox();
    const engine::Vec2 centre{box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
    if (reaches(claimerAt(centre), button)) return centre;
    // Tries 7 × 7 inner points, column by column and never on the edge; a box 80 wide is sampled
    // at 10, 20, … 70 from its left side.
    constexpr int kSteps = 8;
    for (int i = 1; i < kSteps; ++i) {
        for (int j = 1; j < kSteps; ++j) {
            const engine::Vec2 at{box.minX() + box.size.width * i / kSteps, box.minY() + box.size.height * j / kSteps};
            if (reaches(claimerAt(at), button)) return at;
        }
    }
    return centre;
}

bool knows(int level) { return scripts().count(level) != 0; }

std::vector<int> unknownLevels() {
    std::vector<int> unknown;
    for (int n = 1; n <= 60; ++n)
        if (!knows(n)) unknown.push_back(n);
    return unknown;
}

bool solve(Player& player) {
    const auto it = scripts().find(currentLevel);
    // Must be set before the script runs, or stillOnShow() would be false and its taps would be
    // skipped.
    playing = currentLevel;
    return it != scripts().end() && it->second(player);
}

bool solveAndPass(Player& player, double timeout) {
    const int level = currentLevel;
    if (!solve(player)) return false;
    for (double waited = 0; waited < timeout; waited += 0.1) {
        if (currentLevel != level || Page_status != 3) return true;
        player.wait(0.1);
    }
    // Catches a change that came during the last wait.
    return currentLevel != level || Page_status != 3;
}

Playthrough playKnownLevels(Player& player, const std::function<void(int)>& open,
                            const std::function<bool()>& running) {
    Playthrough out;
    auto onShow = [](int level) { return Page_status == 3 && currentLevel == level; };
    for (int n = 1; n <= 60 && running(); ++n) {
        if (!knows(n)) {
            out.unknown.push_back(n);
            continue;
        }
        if (!onShow(n)) open(n);
        if (!onShow(n)) {
            // A level that did not open because the run was stopped is not counted as failed.
            if (running()) out.failed.push_back(n);
            continue;
        }
        // A level still on show after a pass is played again, up to three times; if it is on show
        // even then, it goes to `failed`.
        for (int pass = 0; pass < 3 && running() && onShow(n); ++pass)
            if (!solveAndPass(player)) break;
        (onShow(n) ? out.failed : out.played).push_back(n);
    }
    return out;
}

}  // namespace solver
