#pragma once
// The menu-track guard: the looping title/level-select track plays only on those pages, so a
// level reaction that finds it playing is not meant for the level.

#include "engine/audio.h"

inline bool menuTrackPlaying() { return engine::AudioEngine::instance().isBackgroundMusicPlaying(); }
