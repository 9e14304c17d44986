#pragma once
// How long a generated sound plays, read from the file itself: MP3 (MPEG audio frames) or Ogg
// Vorbis (the last page's sample position).

#include <string>

/// Seconds of sound in the file, or a negative number when it is neither format or unreadable.
double soundSeconds(const std::string& path);
