// Prints the touches that solve a level, for the browser tests to play on the real page: the
// solver plays the level on the headless driver at the page's size, and every tap and drag is
// written with its time since the level opened, in view pixels (origin top-left):
//   tap T X Y | drag T X0 Y0 X1 Y1 | passed T
//   level_script LEVEL WIDTH HEIGHT
#include <cstdio>
#include <cstdlib>

#include "../game/solver/level_entry.h"
#include "solver.h"

namespace {

class RecordingPlayer : public solver::Player {
public:
    RecordingPlayer(GameDriver& driver, double start, float height) : d_(driver), start_(start), height_(height) {}
    void tap(engine::Vec2 p) override {
        std::printf("tap %.3f %.1f %.1f\n", d_.now() - start_, p.x, height_ - p.y);
        d_.tapPixel(p.x, p.y);
    }
    void drag(engine::Vec2 from, engine::Vec2 to) override {
        std::printf("drag %.3f %.1f %.1f %.1f %.1f\n", d_.now() - start_, from.x, height_ - from.y, to.x, height_ - to.y);
        d_.drag(from, to);
    }
    void wait(double seconds) override { d_.advance(seconds); }
    double start() const { return start_; }

private:
    GameDriver& d_;
    double start_;
    float height_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: level_script LEVEL WIDTH HEIGHT\n");
        return 2;
    }
    const int level = std::atoi(argv[1]);
    const float width = float(std::atof(argv[2])), height = float(std::atof(argv[3]));
    if (level < 1 || level > 60 || !solver::knows(level)) {
        std::fprintf(stderr, "level_script: no solution for level %s\n", argv[1]);
        return 1;
    }
    GameDriver driver({width, height});
    enterLevel(driver, level);
    RecordingPlayer player(driver, driver.now(), height);
    if (!solver::solveAndPass(player)) {
        std::fprintf(stderr, "level_script: level %d did not pass\n", level);
        return 1;
    }
    std::printf("passed %.3f\n", driver.now() - player.start());
    return 0;
}
