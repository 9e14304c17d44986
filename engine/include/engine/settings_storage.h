#pragma once
// Where the settings store keeps its text when it is not a file: the browser's localStorage, or
// memory in tests. The store's format, its damage checks and its write-on-change rule stay the
// store's; a storage only holds one string.

#include <string>

namespace engine {

class SettingsStorage {
public:
    virtual ~SettingsStorage() = default;
    enum class Read { Ok, Missing, Failed };
    /// The stored text; Missing when nothing was ever stored, Failed (with `why`) when the
    /// storage cannot be read at all.
    virtual Read read(std::string& text, std::string& why) = 0;
    /// Replaces the stored text in one step; false with `why` when it could not (storage full,
    /// turned off).
    virtual bool write(const std::string& text, std::string& why) = 0;
    /// Names the storage in messages ("localStorage item picture-puzzles").
    virtual std::string name() const = 0;
};

}  // namespace engine
