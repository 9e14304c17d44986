/*
 * Stores the settings before booting to the level-select page, then reports whether that page is
 * current with LS_PAGE_INDEX_1 exactly at the origin.
 */
#include "bench_game.h"

#include "core/globals.h"
#include "core/settings_keys.h"
#include "driver.h"
#include "pages/level_select.h"

namespace gamebench {

bool openLevelSelect(GameDriver& d) {
    currentLevel = 0;  // its value at load
    d.store(keys::Level, 60);
    d.storeBool(keys::MusicExist, true);
    d.storeBool(keys::Music, true);
    d.bootToLevelSelect();
    return Page_status == 2 && LS_PAGE_INDEX_1->position() == engine::Vec2(0, 0);
}

}  // namespace gamebench
