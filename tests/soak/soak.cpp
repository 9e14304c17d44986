// Random input for a long time: taps anywhere and on buttons, drags, two fingers at once, the back
// key, background and foreground, a re-created surface, idle time, a jump into any level the solver
// can play (so every playable level is reached, new ones as they come), and now and then the solver
// playing the level on show so celebrations and the pass flow run too. The seed is printed first,
// so a sanitizer finding can be replayed.
//
//   soak [events] [seed]

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "core/HelloWorld.h"
#include "core/globals.h"
#include "engine/director.h"
#include "pages/level_select.h"
#include "../game/solver/driver_player.h"

namespace {

class Soak {
public:
    Soak(GameDriver& d, unsigned seed) : d_(d), rng_(seed), player_(d) {
        for (int n = 1; n <= 60; ++n)
            if (solver::knows(n)) playable_.push_back(n);
    }

    void event() {
        const int roll = pick(0, 999);
        if (roll < 420) {
            tapAnywhere();
        } else if (roll < 740) {
            tapSomeButton();
        } else if (roll < 840) {
            dragSomewhere();
        } else if (roll < 880) {
            d_.advance(pick(0, 300) / 100.0);
        } else if (roll < 905) {
            backKey();
        } else if (roll < 930) {
            d_.background();
            d_.advance(pick(0, 50) / 100.0);
            d_.foreground();
        } else if (roll < 940) {
            d_.surfaceRecreated();
        } else if (roll < 950) {
            // A touch that starts and never ends the ordinary way.
            d_.touchDown(randomPixel());
            d_.touchMove(randomPixel());
            d_.frame();
        } else if (roll < 965) {
            twoFingers();
        } else if (roll < 975) {
            openSomeLevel();
        } else {
            solveLevel();
        }
        if (Page_status == 3 && currentLevel >= 1 && currentLevel <= 60) seen_[currentLevel] = true;
    }

    /// The levels shown at some point, the playable ones never shown, and how often the solver
    /// passed one.
    std::string summary() const {
        std::string levels, missed;
        for (int n = 1; n <= 60; ++n)
            if (seen_[n]) levels += (levels.empty() ? "" : " ") + std::to_string(n);
        for (int n : playable_)
            if (!seen_[n]) missed += " " + std::to_string(n);
        return "levels shown: " + levels + "; playable levels never shown:" + (missed.empty() ? " none" : missed) +
               "; passes: " + std::to_string(passes_);
    }

private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    engine::Vec2 randomPixel() {
        const engine::Size s = engine::Director::instance().windowSize();
        // A little beyond the window too: touches on the edges and below the bottom.
        return {static_cast<float>(pick(-5, static_cast<int>(s.width) + 5)),
                static_cast<float>(pick(-5, static_cast<int>(s.height) + 5))};
    }

    void tapAnywhere() { d_.tapPixel(randomPixel().x, randomPixel().y); }

    void tapSomeButton() {
        std::vector<engine::Node*> buttons;
        for (engine::Node* n : d_.nodes())
            if (std::string(n->kind()) == "button") buttons.push_back(n);
        if (buttons.empty()) return tapAnywhere();
        engine::Node* b = buttons[pick(0, static_cast<int>(buttons.size()) - 1)];
        // Never hold the node across the tap: the tap may clear the whole layer.
        d_.tapPixel(b->worldBoundingBox().minX() + b->worldBoundingBox().size.width / 2,
                    b->worldBoundingBox().minY() + b->worldBoundingBox().size.height / 2);
    }

    void dragSomewhere() {
        engine::Vec2 from = randomPixel();
        const auto nodes = d_.nodes();
        if (!nodes.empty() && pick(0, 1)) from = nodes[pick(0, static_cast<int>(nodes.size()) - 1)]->position();
        d_.drag(from, randomPixel(), pick(1, 12));
    }

    void backKey() {
        // On the title page the back key ends the app; keep it running unless the panel is open.
        if (Page_status == 1 && Option_status != 1) return;
        d_.back();
    }

    // Two fingers down at once, moved, and lifted in either order.
    void twoFingers() {
        const engine::Vec2 a = randomPixel(), b = randomPixel();
        d_.touchDown(a, 1);
        d_.touchDown(b, 2);
        d_.frame();
        for (int i = pick(0, 4); i > 0; --i) {
            d_.touchMove(randomPixel(), 1 + pick(0, 1));
            d_.frame();
        }
        const int first = 1 + pick(0, 1);
        d_.touchUp(randomPixel(), first);
        d_.frame();
        d_.touchUp(randomPixel(), 3 - first);
        d_.frame();
    }

    // Into a level the solver can play, by its button on the level select, as a child would.
    void openSomeLevel() {
        if (playable_.empty()) return;
        if (Page_status == 3) d_.back();
        if (Page_status == 1 && Option_status != 1) {
            d_.tapDesign(400, 160);  // the start button
            d_.frame();
        }
        if (Page_status != 2) return;
        const int n = playable_[pick(0, static_cast<int>(playable_.size()) - 1)];
        (d_.layer()->*levelButtonCallback[(n - 1) / 20][(n - 1) % 20])(nullptr);
        d_.frame();
    }

    void solveLevel() {
        if (Page_status == 3 && solver::solveAndPass(player_, 6.0)) ++passes_;
    }

    GameDriver& d_;
    std::mt19937 rng_;
    DriverPlayer player_;
    std::vector<int> playable_;
    bool seen_[61] = {};
    int passes_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const long events = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 100000;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : std::random_device{}();
    if (events <= 0) {
        std::fprintf(stderr, "usage: soak [events > 0] [seed]\n");
        return 2;
    }
    std::printf("soak: seed %u, %ld events (replay: soak %ld %u)\n", seed, events, events, seed);
    std::fflush(stdout);

    GameDriver d;
    // Every level open, as after the last pass, so the level select leads into all of them.
    d.store("Level", 61);
    d.boot();
    Soak soak(d, seed);
    for (long i = 0; i < events; ++i) {
        soak.event();
        if (d.platform().quitRequested() || engine::Director::instance().hasEnded()) {
            std::printf("soak: seed %u: the app ended at event %ld\n", seed, i);
            return 1;
        }
    }
    std::printf("soak: %s\n", soak.summary().c_str());
    std::printf("soak: seed %u, %ld events: 1 passed, 0 failed\n", seed, events);
    return 0;
}
