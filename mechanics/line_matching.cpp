/*
 * Runs a line puzzle from a table of photos and pairs and a board of pointers to the level's own
 * globals. The build clears the flags and lays out the nodes; a tap then swaps photos and
 * highlights between their places and the parking spot, and starts a line when the partner is
 * already selected. The board's call-back runs once that line is full size, and the reaction for
 * it marks the pair done and runs the win check. Photo numbers start at 1 and pair indices at 0,
 * so photo lookups subtract one.
 */
#include "mechanics/line_matching.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/actions.h"
#include "engine/audio.h"
#include "mechanics/celebration.h"
#include "mechanics/menu_track.h"

namespace lines {

namespace a = engine::actions;

Params table(int level, Variant variant, std::vector<engine::Vec2> places, std::vector<Pair> pairs) {
    Params p;
    p.level = level;
    p.variant = variant;
    p.places = std::move(places);
    p.pairs = std::move(pairs);
    return p;
}

namespace {

// Holds the board by address, so a registered board has to outlive every lookup through boardOf.
struct Registered {
    int level;
    const Board* board;
};
// A function-local static is created on the first call, so registrations made by static objects in
// other source files find the list ready whatever order those files are initialised in.
std::vector<Registered>& boards() {
    static std::vector<Registered> registered;
    return registered;
}

// The photos then the highlights, each calling its tap, with the fit.
std::vector<engine::ImageButton*> photosAndHighlights(HelloWorld* layer, const Params& p, const Board& b,
                                                      const level::Fit& fit) {
    std::vector<engine::ImageButton*> made;
    const int count = static_cast<int>(p.places.size());
    const auto button = [&](int k, const std::string& image) {
        // Photo K and its highlight share taps[K - 1], so the reaction is the same whichever of
        // the two is on show.
        auto* photo = engine::ImageButton::create(image, image, engine::bindCallback(layer, b.taps[k - 1]));
        level::applyFit(photo, fit);
        made.push_back(photo);
        return photo;
    };
    const std::string prefix = "Level" + std::to_string(p.level) + "_";
    for (int k = 1; k <= count; ++k) {
        auto* photo = button(k, prefix + std::to_string(k) + ".png");
        photo->setPosition(level::design(p.places[k - 1].x, p.places[k - 1].y));
        *b.photo[k - 1] = photo;
    }
    for (int k = 1; k <= count; ++k) {
        auto* highlight = button(k, prefix + std::to_string(k) + "_1.png");
        level::park(highlight, p.firstPark);
        *b.highlight[k - 1] = highlight;
    }
    return made;
}

// The middle pictures, which do nothing when tapped, with the fit; returned by number.
std::vector<engine::ImageButton*> middlesByNumber(const Params& p, const Board& b, const level::Fit& fit) {
    std::vector<std::pair<int, engine::ImageButton*>> made;
    for (std::size_t m = 0; m < p.middles.size(); ++m) {
        const Middle& mid = p.middles[m];
        auto* picture = engine::ImageButton::create(mid.image, mid.image, [](engine::Node*) {});
        picture->setPosition(level::design(mid.x, mid.y));
        level::applyFit(picture, fit);
        // The slot follows the table position, not the picture's number, because growLine picks
        // the picture to fade by pair index.
        if (m < b.middle.size()) *b.middle[m] = picture;
        made.emplace_back(mid.number, picture);
    }
    // Sorting after the slots are filled changes the menu order alone: numbers 7, 9, 8 go in as 7,
    // 8, 9, and equal numbers would keep their table order.
    std::stable_sort(made.begin(), made.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    std::vector<engine::ImageButton*> pictures;
    for (const auto& numbered : made) pictures.push_back(numbered.second);
    return pictures;
}

}  // namespace

Registration::Registration(const Params& table, const Board& board) : table_(table) {
    boards().push_back({table.level, &board});
}

const Board* boardOf(int level) {
    for (const Registered& r : boards())
        if (r.level == level) return r.board;
    return nullptr;
}

void build(HelloWorld* layer, const Params& p, const Board& b, Back back) {
    for (Flag* f : b.selected) *f = 0;
    for (Flag* f : b.done) *f = 0;
    *b.background = level::begin(layer, p.level, "Level" + std::to_string(p.level) + "_bg.png");
    // The fit is read from the background that was just created, so the level has to be begun
    // first.
    const level::Fit fit = level::fitOf(*b.background);
    const auto photos = photosAndHighlights(layer, p, b, fit);
    const auto middles = middlesByNumber(p, b, fit);
    if (!middles.empty()) level::menu(layer, middles);
    level::menu(layer, photos);
    level::menu(layer, {level::backButton(layer, fit, back.factor, back.x, back.y)});
}

// Matches K on either side of a pair: with pairs {1, 6}, {2, 4}, {3, 5}, photo 4 gives 1. A photo
// in no pair gives -1, and callers here index with the result directly, so each photo of a table
// must belong to a pair.
int pairOf(const Params& p, int k) {
    for (std::size_t m = 0; m < p.pairs.size(); ++m)
        if (p.pairs[m].a == k || p.pairs[m].b == k) return static_cast<int>(m);
    return -1;
}

int partnerOf(const Params& p, int k) {
    const Pair& pair = p.pairs[pairOf(p, k)];
    return pair.a == k ? pair.b : pair.a;
}

namespace {

engine::Vec2 placeOf(const Params& p, int k) { return level::design(p.places[k - 1].x, p.places[k - 1].y); }

// Photo K back at its place with its normal image.
void showNormal(const Params& p, const Board& b, int k) {
    level::park(*b.highlight[k - 1]);
    (*b.photo[k - 1])->setPosition(placeOf(p, k));
}

// Photo K's highlight at its place.
void showHighlight(const Params& p, const Board& b, int k) {
    (*b.highlight[k - 1])->setPosition(placeOf(p, k));
    level::park(*b.photo[k - 1]);
}

// Photos a later reset or selection may touch: all in the plain variant, open pairs' in keeping.
bool resettable(const Params& p, const Board& b, int k) {
    return p.variant == Variant::Plain || !*b.done[pairOf(p, k)];
}

void growLine(HelloWorld* layer, const Params& p, const Board& b, int m, NodeMethod endOfLine) {
    const Pair& pair = p.pairs[m];
    const level::Fit fit = level::fitOf(*b.background);
    auto* line = engine::Sprite::create(pair.line);
    // Starts at a fifth of the background's fit; the action below brings both axes to one target,
    // w1 or h1 times the pair's scale.
    line->setScaleX(fit.x / 5);
    line->setScaleY(fit.y / 5);
    line->setPosition(level::design(pair.x, pair.y));
    layer->addChild(line, 0);
    if (m < static_cast<int>(b.middle.size()) && *b.middle[m]) (*b.middle[m])->runAction(a::fadeOut(1.0));
    const float target = (p.axis == Axis::Width ? w1 : h1) * pair.scale;
    // The call-back comes last in the sequence, so the pair still counts as open during the 0.75
    // seconds of growth.
    line->runAction(a::sequence({a::scaleTo(0.75, target, target), a::callback(layer, endOfLine)}));
}

}  // namespace

void tap(HelloWorld* layer, const Params& p, const Board& b, int k) {
    const int m = pairOf(p, k);
    const int partner = partnerOf(p, k);
    const int count = static_cast<int>(p.places.size());
    Flag& done = *b.done[m];

    // Tests the partner's flag, not K's own: with 1 selected, a tap on 6 starts their line. The
    // selection step then leaves 6 selected, so after the pair is done a tap on 1 can find that
    // flag set; matchGuard decides whether this grows another line. A playing menu track holds
    // back the match but not the selection.
    if (*b.selected[partner - 1] && !menuTrackPlaying() && !(p.matchGuard && done)) {
        growLine(layer, p, b, m, b.endOfLine[k - 1]);
        if (p.variant == Variant::Plain) {
            for (int j = 1; j <= count; ++j) showNormal(p, b, j);
        } else {
            for (int j = 1; j <= count; ++j)
                if (pairOf(p, j) != m && !*b.done[pairOf(p, j)]) showNormal(p, b, j);
            showHighlight(p, b, k);
            showHighlight(p, b, partner);
        }
    }

    // The line just started ends later, so on a first match this is still 0 and the selection step
    // runs too: K becomes selected and its partner's flag is cleared.
    if (done) return;
    Flag& selected = *b.selected[k - 1];
    if (!selected) {
        showHighlight(p, b, k);
        selected = 1;
        for (int j = 1; j <= count; ++j) {
            // Clearing the rest leaves at most one photo of the open pairs selected, which the
            // match test relies on.
            if (j == k || !resettable(p, b, j)) continue;
            showNormal(p, b, j);
            *b.selected[j - 1] = 0;
        }
    } else {
        // A second tap on the selected photo takes the selection back.
        selected = 0;
        showNormal(p, b, k);
    }
}

// The flag is set before the win check because that check reads the done flags; the last pair has
// to count itself.
void lineGrown(HelloWorld* layer, const Params& p, const Board& b, int k) {
    *b.done[pairOf(p, k)] = 1;
    (layer->*b.win)();
}

void win(HelloWorld* layer, const Params& p, const Board& b) {
    for (Flag* f : b.done)
        if (!*f) return;
    if (p.stopEffectsOnWin) engine::AudioEngine::instance().stopAllEffects();
    randomCelebration(layer);
}

}  // namespace lines
