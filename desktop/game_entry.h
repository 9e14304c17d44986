#pragma once
// How the desktop starts the game: the same native entry the phone shell calls.

#include <string>

namespace desktop {

class FrameDriver;

/// First call: creates the view at `width` × `height`, the application, and runs the first scene.
/// Later calls: the drawing surface was re-created (the window was resized).
void startGame(int width, int height);

/// Opens level n (1-60) on the running game, as its level-select button does; for 42 and 46,
/// `stage` 'B' or 'C' then builds that stage, as the play reaching it would.
void openLevel(int n, char stage = 0);

/// Inside a level: its spoken prompt again (the R key).
void replayPrompt();

/// What is on show, for the stats file: "title", "select", "level12".
std::string pageOnShow();

}  // namespace desktop
