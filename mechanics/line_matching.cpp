#include "mechanics/line_matching.h"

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

int pairOf(const Params& p, int k) {
    for (std::size_t m = 0; m < p.pairs.size(); ++m)
        if (p.pairs[m].a == k || p.pairs[m].b == k) return static_cast<int>(m);
    return -1;
}

int partnerOf(const Params& p, int k) {
    const Pair& pair = p.pairs[pairOf(p, k)];
    return pair.a == k ? pair.b : pair.a;
}

void clearFlags(const Board& b) {
    for (Flag* f : b.selected) *f = 0;
    for (Flag* f : b.done) *f = 0;
}

Made make(const Params& p, const Board& b, const level::Fit& fit,
          const std::function<engine::NodeCallback(int k)>& tapOf) {
    Made made;
    const int count = static_cast<int>(p.places.size());
    for (int k = 1; k <= count; ++k) {
        const std::string image = "Level" + std::to_string(p.level) + "_" + std::to_string(k) + ".png";
        auto* photo = engine::ImageButton::create(image, image, tapOf(k));
        photo->setPosition(level::design(p.places[k - 1].x, p.places[k - 1].y));
        level::applyFit(photo, fit);
        *b.photo[k - 1] = photo;
        made.photosAndHighlights.push_back(photo);
    }
    for (int k = 1; k <= count; ++k) {
        const std::string image = "Level" + std::to_string(p.level) + "_" + std::to_string(k) + "_1.png";
        auto* highlight = engine::ImageButton::create(image, image, tapOf(k));
        level::park(highlight, p.firstPark);
        level::applyFit(highlight, fit);
        *b.highlight[k - 1] = highlight;
        made.photosAndHighlights.push_back(highlight);
    }
    for (std::size_t m = 0; m < p.middles.size(); ++m) {
        const Middle& mid = p.middles[m];
        auto* picture = engine::ImageButton::create(mid.image, mid.image, [](engine::Node*) {});
        picture->setPosition(level::design(mid.x, mid.y));
        level::applyFit(picture, fit);
        if (m < b.middle.size()) *b.middle[m] = picture;
        made.middles.push_back(picture);
    }
    return made;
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

void growLine(HelloWorld* layer, const Params& p, const Board& b, int m, engine::NodeCallback endOfLine) {
    const Pair& pair = p.pairs[m];
    const level::Fit fit = level::fitOf(*b.background);
    auto* line = engine::Sprite::create(pair.line);
    line->setScaleX(fit.x / 5);
    line->setScaleY(fit.y / 5);
    line->setPosition(level::design(pair.x, pair.y));
    layer->addChild(line, 0);
    if (m < static_cast<int>(b.middle.size()) && *b.middle[m]) (*b.middle[m])->runAction(a::fadeOut(1.0));
    const float target = (p.axis == Axis::Width ? w1 : h1) * pair.scale;
    line->runAction(a::sequence({a::scaleTo(0.75, target, target), a::callback(std::move(endOfLine))}));
}

}  // namespace

void tap(HelloWorld* layer, const Params& p, const Board& b, int k, engine::NodeCallback endOfLine) {
    const int m = pairOf(p, k);
    const int partner = partnerOf(p, k);
    const int count = static_cast<int>(p.places.size());
    Flag& done = *b.done[m];

    if (*b.selected[partner - 1] && !menuTrackPlaying() && !(p.matchGuard && done)) {
        growLine(layer, p, b, m, std::move(endOfLine));
        if (p.variant == Variant::Plain) {
            for (int j = 1; j <= count; ++j) showNormal(p, b, j);
        } else {
            for (int j = 1; j <= count; ++j)
                if (pairOf(p, j) != m && !*b.done[pairOf(p, j)]) showNormal(p, b, j);
            showHighlight(p, b, k);
            showHighlight(p, b, partner);
        }
    }

    if (done) return;
    Flag& selected = *b.selected[k - 1];
    if (!selected) {
        showHighlight(p, b, k);
        selected = 1;
        for (int j = 1; j <= count; ++j) {
            if (j == k || !resettable(p, b, j)) continue;
            showNormal(p, b, j);
            *b.selected[j - 1] = 0;
        }
    } else {
        selected = 0;
        showNormal(p, b, k);
    }
}

void lineGrown(const Params& p, const Board& b, int k) { *b.done[pairOf(p, k)] = 1; }

void win(HelloWorld* layer, const Params& p, const Board& b) {
    for (Flag* f : b.done)
        if (!*f) return;
    if (p.stopEffectsOnWin) engine::AudioEngine::instance().stopAllEffects();
    randomCelebration(layer);
}

}  // namespace lines
