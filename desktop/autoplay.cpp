#include "autoplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/director.h"
#include "engine/menu.h"
#include "game_entry.h"
#include "pages/level_select.h"
#include "solver.h"

namespace desktop {

namespace {

// The solver's player on the frame loop: every touch is queued as the window would queue it and
// every wait runs real frames.
class LoopPlayer : public solver::Player {
public:
    LoopPlayer(FrameDriver& loop, const Pace& pace) : loop_(loop), pace_(pace) {}
    const Pace& pace() const { return pace_; }

    bool running() const { return running_; }

    void frames(long n) {
        for (long i = 0; i < n && running_; ++i) running_ = loop_.frame();
    }

    void tap(engine::Vec2 pixel) override {
        look();
        touch(engine::InputEvent::Type::TouchDown, pixel);
        touch(engine::InputEvent::Type::TouchUp, pixel);
    }

    void drag(engine::Vec2 from, engine::Vec2 to) override {
        look();
        const int steps = std::max(1, pace_.dragSteps);
        touch(engine::InputEvent::Type::TouchDown, from);
        for (int i = 1; i <= steps; ++i) touch(engine::InputEvent::Type::TouchMove, from + (to - from) * (float(i) / steps));
        touch(engine::InputEvent::Type::TouchUp, to);
    }

    void wait(double seconds) override {
        const double interval = engine::Director::instance().animationInterval();
        frames(interval > 0 ? std::lround(seconds / interval) : 1);
    }

    void back() {
        engine::InputEvent e;
        e.type = engine::InputEvent::Type::BackKey;
        engine::Director::instance().queueInput(e);
        frames(1);
    }

private:
    void look() {
        if (pace_.beforeTouch > 0) wait(pace_.beforeTouch);
    }

    // Touches are in view pixels (origin top-left); the solver speaks world pixels (y up).
    void touch(engine::InputEvent::Type type, engine::Vec2 pixel) {
        engine::InputEvent e;
        e.type = type;
        e.location = {pixel.x, engine::Director::instance().windowSize().height - pixel.y};
        engine::Director::instance().queueInput(e);
        frames(1);
    }

    FrameDriver& loop_;
    const Pace pace_;
    bool running_ = true;
};

// Opens level n from the level select (a level on show is left first): by tapping its button
// where the page on show has it, or as its button does.
void enter(LoopPlayer& p, int n) {
    if (Page_status == 3) p.back();
    if (Page_status == 2) p.wait(p.pace().onPage);  // a page greeting may be playing
    if (!p.running() || Page_status != 2) return;
    engine::ImageButton* button = *levelButtonSlot[(n - 1) / 20][(n - 1) % 20];
    const engine::Size window = engine::Director::instance().windowSize();
    const engine::Rect screen{0, 0, window.width, window.height};
    if (p.pace().byButtons && button && screen.contains(solver::tapPoint(button))) {
        p.tap(solver::tapPoint(button));
        p.frames(1);
    }
    if (Page_status == 2) {
        openLevel(n);
        p.frames(1);
    }
}

std::string list(const std::vector<int>& levels) {
    std::string text;
    for (int n : levels) text += (text.empty() ? "" : " ") + std::to_string(n);
    return text.empty() ? "none" : text;
}

}  // namespace

Pace childPace() {
    Pace pace;
    pace.beforeTouch = 0.9;
    pace.dragSteps = 45;
    pace.onPage = 2.5;
    pace.byButtons = true;
    return pace;
}

void autoplay(FrameDriver& loop, const Pace& pace) {
    LoopPlayer p(loop, pace);
    p.wait(0.5);
    p.tap({400 * w1, 160 * h1});  // the title page's start button
    p.wait(0.5);
    const solver::Playthrough run =
        solver::playKnownLevels(p, [&](int n) { enter(p, n); }, [&] { return p.running(); });
    p.wait(pace.onPage);
    std::printf("picture-puzzles: autoplay played levels %s\n", list(run.played).c_str());
    if (!run.failed.empty())
        std::printf("picture-puzzles: autoplay could not pass levels %s\n", list(run.failed).c_str());
    if (!run.unknown.empty())
        std::printf("picture-puzzles: autoplay has no solution for levels %s\n", list(run.unknown).c_str());
    std::fflush(stdout);
}

}  // namespace desktop
