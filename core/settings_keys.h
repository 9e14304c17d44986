#pragma once
// Keys of the settings store, exactly as stored.

namespace keys {
inline constexpr const char* MusicExist = "MusicExist";
inline constexpr const char* Music = "Music";
inline constexpr const char* PageStatus = "Page_status";
inline constexpr const char* Level = "Level";
inline constexpr const char* SetsExist = "set1_set_2_Exist";
inline constexpr const char* Set1 = "Set1";
inline constexpr const char* Set2 = "Set2";
}  // namespace keys
