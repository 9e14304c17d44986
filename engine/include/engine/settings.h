#pragma once
// Persistent typed values by string key.
//
// A flush is atomic and durable: the values are written to a temporary file beside the store,
// synced, renamed over it and the folder synced, so a kill at any moment leaves the old values or
// the new ones. A missing file reads as defaults; a corrupt or unreadable one reads as defaults
// with one message on stderr, and the next flush replaces it.

#include <functional>
#include <map>
#include <string>

namespace engine {

class SettingsStorage;

class Settings {
public:
    static Settings& instance();

    /// Where the store lives; the file is read (lazily) from there. Changing it drops loaded values.
    void setPath(const std::string& path);
    const std::string& path() const { return path_; }

    bool getBool(const std::string& key, bool defaultValue = false);
    void setBool(const std::string& key, bool value);
    int getInt(const std::string& key, int defaultValue = 0);
    void setInt(const std::string& key, int value);
    /// Writes every value when one changed since the last write (otherwise writes nothing); returns
    /// false (with a message) when the file could not be written.
    bool flush();

    /// Keeps the values in `storage` (not owned) instead of the file; null goes back to the file.
    /// Drops loaded values, like setPath.
    void setStorage(SettingsStorage* storage);

    /// Forgets the loaded values so the next read comes from the file again.
    void reload();

    /// Told of every write and flush, in order ("set Key=1", "flush"); for tests and diagnostics.
    void setTrace(std::function<void(const std::string&)> trace) { trace_ = std::move(trace); }

private:
    void ensureLoaded();
    struct Value {
        char type = 'i';  // 'b' or 'i'
        int value = 0;
        bool operator==(const Value& o) const { return type == o.type && value == o.value; }
    };
    std::string path_ = "settings.txt";
    SettingsStorage* storage_ = nullptr;
    bool loaded_ = false;
    std::map<std::string, Value> values_;
    std::map<std::string, Value> saved_;  // what the file holds, as far as this process knows
    std::function<void(const std::string&)> trace_;
};

}  // namespace engine
