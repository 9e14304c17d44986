#pragma once
// Persistent typed values by string key.
//
// A save is atomic and durable: the values go to a fresh temporary file beside the store, synced,
// renamed over it and the folder synced, so a kill at any moment leaves the old values or the new
// ones. A flush writes only when some value differs from what the file holds.
//
// Nothing a child has reached is thrown away:
// - a damaged file gives every value that still reads (a line with one flipped bit is mended), is
//   reported once, and is kept beside the store (".damaged", the older ones ".damaged.1" and
//   ".damaged.2") before the first save over it;
// - a file that cannot be read (no permission, not a regular file, far too large) reads as
//   defaults, is reported once and is never written over in this run;
// - a failed save is reported once, the values stay in memory, and the next flush tries again;
// - two copies of the game on one file save under a lock on the folder, each taking the other's
//   changes to keys it did not change itself, and keys marked keepLargest() never go down.

#include <functional>
#include <map>
#include <set>
#include <string>

namespace engine {

struct ParsedSettings;
class SettingsStorage;

/// A stored value: its type ('b' bool, 'i' int) and number.
struct StoredValue {
    char type = 'i';
    int value = 0;
    bool operator==(const StoredValue& o) const { return type == o.type && value == o.value; }
    bool operator!=(const StoredValue& o) const { return !(*this == o); }
};

/// The steps of reading and saving the file, for tests that make one of them fail.
enum class FileStep { Read, CreateTemporary, Write, Sync, Rename, SyncFolder };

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
    /// Saves when a value changed since the file was read or last written (otherwise does nothing);
    /// false when the values could not be saved.
    bool flush();

    /// Keeps the values in `storage` (not owned) instead of the file; null goes back to the file.
    /// Drops loaded values, like setPath. The same reading rules hold; a damaged text is not kept
    /// aside there, and there is no second copy to merge with.
    void setStorage(SettingsStorage* storage);

    /// Forgets the loaded values (and what was reported) so the next read comes from the file again.
    void reload();

    /// Marks an int key whose stored value only grows: when another copy of the game stored a
    /// larger one, a save keeps the larger.
    void keepLargest(const std::string& key) { growOnly_.insert(key); }

    /// How the file looked when it was read.
    enum class FileState { Missing, Clean, Damaged, Unreadable };
    FileState fileState();

    /// Told of every write and flush, in order ("set Key=1", "flush"); for tests and diagnostics.
    void setTrace(std::function<void(const std::string&)> trace) { trace_ = std::move(trace); }
    /// Tests: called before each step of a read or a save; a non-zero errno fails that step with it.
    void setFaultInjector(std::function<int(FileStep)> faults) { faults_ = std::move(faults); }

private:
    using Values = std::map<std::string, StoredValue>;
    void ensureLoaded();
    void set(const std::string& key, StoredValue value, const std::string& shown);
    enum class SaveResult { Saved, Failed, Held };
    SaveResult save(std::string& error);
    Values merge(const Values& onDisk);
    void hold(const std::string& why);
    void reportDamage(const std::string& bytes, const ParsedSettings& parsed);

    std::string where() const;
    SaveResult saveToStorage(std::string& error);

    std::string path_ = "settings.txt";
    SettingsStorage* storage_ = nullptr;
    bool loaded_ = false;
    FileState state_ = FileState::Missing;
    Values values_;
    Values saved_;                // what the file holds, as far as this copy knows
    bool unsynced_ = false;       // the file holds values_ but its folder could not be synced
    bool held_ = false;           // the file could not be read: never write over it
    bool failing_ = false;        // the last save failed (and said so)
    std::string damageReported_;  // the damaged bytes last reported, so each is said once
    std::string damageKept_;      // and last kept beside the store, so each is kept once
    std::set<std::string> growOnly_;
    std::map<std::string, int> othersLargest_;  // of those keys, the largest another copy stored
    std::function<void(const std::string&)> trace_;
    std::function<int(FileStep)> faults_;
};

}  // namespace engine
