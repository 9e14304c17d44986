// Prints the touches that play a level, for the browser tests to make on the real page: the
// solver plays the level on the headless driver at the page's size, and every tap and drag is
// written with its time, in view pixels (origin top-left):
//   tap T X Y | drag T X0 Y0 X1 Y1 | opened | passed T
//
//   level_script LEVEL WIDTH HEIGHT               the solution, timed from the level's opening
//   level_script LEVEL WIDTH HEIGHT from-select   first the taps that open it from the level
//                                                 select (every level open, its entry motion
//                                                 over): its page's tab, then its button, timed
//                                                 from the first; then "opened" and the solution
//   level_script every-level-open                 the store of a game with every level open, as
//                                                 the page keeps it, for the level select above
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "../game/solver/level_entry.h"
#include "solver.h"

namespace {

class RecordingPlayer : public solver::Player {
public:
    RecordingPlayer(GameDriver& driver, float height) : d_(driver), start_(driver.now()), height_(height) {}
    void tap(engine::Vec2 p) override {
        std::printf("tap %.3f %.1f %.1f\n", d_.now() - start_, p.x, height_ - p.y);
        d_.tapPixel(p.x, p.y);
    }
    void drag(engine::Vec2 from, engine::Vec2 to) override {
        std::printf("drag %.3f %.1f %.1f %.1f %.1f\n", d_.now() - start_, from.x, height_ - from.y, to.x, height_ - to.y);
        d_.drag(from, to);
    }
    void wait(double seconds) override { d_.advance(seconds); }
    /// Times from now on count from here.
    void restartClock() { start_ = d_.now(); }
    double elapsed() const { return d_.now() - start_; }

private:
    GameDriver& d_;
    double start_;
    float height_;
};

// The level select with every level open, as a child sees it once its buttons have come in.
void bootWithEveryLevelOpen(GameDriver& d) {
    d.store("Level", 60);
    d.storeBool("MusicExist", true);
    d.storeBool("Music", true);
    d.bootToLevelSelect();
    d.advance(1.5);
}

// Taps the tab of the level's page (page 1 is on show already), then the level's button.
bool openBySelect(RecordingPlayer& player, int level) {
    const int page = (level - 1) / 20;
    engine::ImageButton* const tabs[3] = {LS_PAGE_1, LS_PAGE_2, LS_PAGE_3};
    if (page > 0) {
        player.tap(solver::tapPoint(tabs[page]));
        player.wait(0.5);
    }
    player.tap(solver::tapPoint(*levelButtonSlot[page][(level - 1) % 20]));
    player.wait(0.1);
    return Page_status == 3 && currentLevel == level;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "every-level-open") == 0) {
        GameDriver driver;
        bootWithEveryLevelOpen(driver);
        std::ifstream file(driver.settingsPath(), std::ios::binary);
        std::cout << file.rdbuf();
        return file ? 0 : 1;
    }
    const bool fromSelect = argc == 5 && std::strcmp(argv[4], "from-select") == 0;
    if (argc != 4 && !fromSelect) {
        std::fprintf(stderr, "usage: level_script LEVEL WIDTH HEIGHT [from-select] | level_script every-level-open\n");
        return 2;
    }
    const int level = std::atoi(argv[1]);
    const float width = float(std::atof(argv[2])), height = float(std::atof(argv[3]));
    if (level < 1 || level > 60 || !solver::knows(level)) {
        std::fprintf(stderr, "level_script: no solution for level %s\n", argv[1]);
        return 1;
    }
    GameDriver driver({width, height});
    if (fromSelect) {
        bootWithEveryLevelOpen(driver);
        RecordingPlayer entry(driver, height);
        if (!openBySelect(entry, level)) {
            std::fprintf(stderr, "level_script: the level select's taps did not open level %d\n", level);
            return 1;
        }
        std::printf("opened\n");
    } else {
        enterLevel(driver, level);
    }
    RecordingPlayer player(driver, height);
    if (!solver::solveAndPass(player)) {
        std::fprintf(stderr, "level_script: level %d did not pass\n", level);
        return 1;
    }
    std::printf("passed %.3f\n", player.elapsed());
    return 0;
}
