#include "app/native_init.h"
#include "core/HelloWorld.h"
#include "core/globals.h"
#include "game_entry.h"
#include "pages/level_select.h"

namespace desktop {

void startGame(int width, int height) { pp_native_init(width, height); }

void openLevel(int n) {
    HelloWorld* layer = mainLayer();
    if (!layer || n < 1 || n > 60) return;
    (layer->*levelButtonCallback[(n - 1) / 20][(n - 1) % 20])(nullptr);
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
