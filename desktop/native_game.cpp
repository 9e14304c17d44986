/*
 * Lets the desktop loop drive the game through a few plain calls and ask which page is showing.
 * runSession calls startGame before openLevel, which does nothing while there is no main layer.
 * openLevel goes through the level's own button callback first and builds a later stage on top of
 * that.
 */
#include "app/native_init.h"
#include "core/HelloWorld.h"
#include "core/globals.h"
#include "framework/sound.h"
#include "framework/anim_state.h"
#include "game_entry.h"
#include "pages/level_select.h"

namespace desktop {

void startGame(int width, int height) { pp_native_init(width, height); }

void replayPrompt() { sound::replayPrompt(); }

void openLevel(int n, char stage) {
    HelloWorld* layer = mainLayer();
    // The bounds protect the table lookup below: level 42 is row 41 / 20 = 2, column 41 % 20 = 1.
    if (!layer || n < 1 || n > 60) return;
    (layer->*levelButtonCallback[(n - 1) / 20][(n - 1) % 20])(nullptr);
    using Stage = void (HelloWorld::*)();
    struct StageOf {
        int level;
        char stage;
        Stage build;
        int* counter;  // what the pass flow reads to choose between stage C and the next level
    };
    static const StageOf stages[] = {{42, 'B', &HelloWorld::Level42B, &currentLevel42},
                                     {42, 'C', &HelloWorld::Level42C, &currentLevel42},
                                     {46, 'B', &HelloWorld::Level46B, &currentLevel46},
                                     {46, 'C', &HelloWorld::Level46C, &currentLevel46}};
    for (const StageOf& s : stages) {
        if (s.level != n || s.stage != stage) continue;
        if (stage == 'C') *s.counter = 3;
        (layer->*s.build)();
    }
}

std::string pageOnShow() {
    switch (Page_status) {
        case 1: return "title";
        case 2: return "select";
        case 3: return "level" + std::to_string(currentLevel);
        default: return "-";
    }
}

}  // namespace desktop
