#pragma once
// Set-up shared by the game's benchmarks that play inside one process.

class GameDriver;

namespace gamebench {

/// Boots a new game to the level select with every level open and the sound on. The tests get
/// a process each; these benchmarks share one, so the level the previous benchmark left on show
/// is forgotten first (the level select would open as if coming back from it). False when the
/// level select did not open on its first page.
bool openLevelSelect(GameDriver& d);

}  // namespace gamebench
