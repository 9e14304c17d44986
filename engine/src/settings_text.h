#pragma once
// The settings file's text: one value a line after a header, each line carrying a checksum of
// itself, and a closing line that counts the values, so that a file cut short, a flipped bit or a
// line from somewhere else is recognised:
//   pp-settings 2
//   b 1 MusicExist #1c291ca3
//   i 12 Level #8a9b0c1d
//   end 2
// A key is the text between the value and the checksum. Files of the first version ("pp-settings
// 1", no checksums) still read. Reading forgives what editors and copies do to a text file (a
// byte-order mark, CR-LF line ends, blank lines, spaces at the ends of lines, no final newline),
// and from a damaged file keeps every line that still reads, mending a line with one flipped bit.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/settings.h"

namespace engine {

using SettingsValues = std::map<std::string, StoredValue>;

struct ParsedSettings {
    SettingsValues values;
    /// Read as written: header, every line, its checksum, the count; nothing else but blanks.
    bool clean = false;
    /// Lines that could not be read at all, lines mended from one flipped bit, lines whose
    /// checksum is missing or wrong (edited by hand, cut short) but which still read.
    int unreadable = 0;
    int mended = 0;
    int unverified = 0;
};

ParsedSettings parseSettingsText(std::string_view text);
std::string formatSettingsText(const SettingsValues& values);

/// Whether `key` can be stored and read back unchanged.
bool storableKey(const std::string& key);

std::uint32_t crc32(std::string_view data);

}  // namespace engine
