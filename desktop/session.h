#pragma once
// One run of the desktop program: the platform, the game, and the frame loop with recording,
// replay and screenshots.

#include "options.h"

namespace desktop {

/// Runs until the game ends, the window closes, or what the options ask for is done; returns
/// the process exit status: 0, 1 when a replay file or a screenshot failed, 3 when no window
/// could be opened.
int runSession(const Options& options);

}  // namespace desktop
