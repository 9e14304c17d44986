#pragma once
// The game's sound vocabulary and the sound gate.

#include <string>

#include "core/globals.h"

namespace sound {
inline constexpr const char* MenuTrack = "Background_Music.mp3";
inline constexpr const char* ButtonClick = "Button_Effect_1.mp3";
inline constexpr const char* LevelEntryClick = "Button_Effect_2.mp3";
inline constexpr const char* Right = "win_effect_3.mp3";
inline constexpr const char* Wrong = "Wrong_effect_1.mp3";
inline constexpr const char* Circle = "win_effect_1.mp3";
inline constexpr const char* Reward = "pass_effect_sound.ogg";

/// Plays an effect only while sound is on (Music_Open).
void play(const std::string& file);
/// Plays a spoken prompt of the level on show (its own, a stage's, a second part's) like play(),
/// and remembers it, heard or not, for replayPrompt.
void playPrompt(const std::string& file);
/// Inside a level, with sound on: stops the effects and speaks again the prompt the level spoke
/// last (a stage's or a second part's own prompt, where it has one). Anywhere else nothing.
void replayPrompt();
/// How many numbered prompts ("LevelN_Sound_1.mp3" …) level n has instead of "LevelN_Sound.mp3".
int numberedPrompts(int n);
/// The spoken prompt of a level: "LevelN_Sound.mp3", "_Sound_1" for 11, 14, 35, 59, 60; empty
/// for 42 and 46 (their stages speak for themselves) and for anything that is not a level.
std::string promptFor(int levelNumber);
}  // namespace sound

/// The page prompt lists have been preloaded in this run.
extern Flag Set1_effect_loaded;
extern Flag Set2_effect_loaded;
extern Flag Set3_effect_loaded;
