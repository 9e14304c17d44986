#pragma once
// How the desktop starts the game: the same native entry the phone shell calls.

#include <string>

namespace desktop {

class FrameDriver;

/// First call: creates the view at `width` × `height`, the application, and runs the first scene.
/// Later calls: the drawing surface was re-created (the window was resized).
void startGame(int width, int height);

/// Opens level n (1-60) on the running game, as its level-select button does.
void openLevel(int n);

/// What is on show, for the stats file: "title", "select", "level12".
std::string pageOnShow();

}  // namespace desktop
