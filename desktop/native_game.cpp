#include "app/native_init.h"
#include "game_entry.h"

namespace desktop {

void startGame(int width, int height) { pp_native_init(width, height); }

}  // namespace desktop
