#include "engine/settings.h"

#include "durable_file.h"
#include "engine/log.h"
#include "engine/settings_storage.h"
#include "settings_text.h"

namespace engine {

namespace {

// Far above any real settings file (a few hundred bytes), and a bound on what a wrong path can
// make the game read.
constexpr std::size_t kMaxFileBytes = 1 << 20;
constexpr const char* kDamagedSuffix = ".damaged";
constexpr int kDamagedCopies = 3;

const StoredValue* find(const std::map<std::string, StoredValue>& values, const std::string& key) {
    const auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

bool same(const StoredValue* a, const StoredValue* b) { return a == b || (a && b && *a == *b); }

std::string plural(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

Settings& Settings::instance() {
    static Settings* settings = new Settings();  // never destroyed: other statics may still use it at exit
    return *settings;
}

void Settings::setPath(const std::string& path) {
    path_ = path;
    reload();
}

void Settings::setStorage(SettingsStorage* storage) {
    storage_ = storage;
    reload();
}

std::string Settings::where() const { return storage_ ? storage_->name() : path_; }

void Settings::reload() {
    loaded_ = false;
    state_ = FileState::Missing;
    values_.clear();
    saved_.clear();
    unsynced_ = held_ = failing_ = false;
    damageReported_.clear();
    damageKept_.clear();
    othersLargest_.clear();
}

void Settings::ensureLoaded() {
    if (loaded_) return;
    reload();
    loaded_ = true;
    FileRead file;
    if (storage_) {
        switch (storage_->read(file.bytes, file.error)) {
            case SettingsStorage::Read::Ok: file.status = FileRead::Read; break;
            case SettingsStorage::Read::Missing: file.status = FileRead::Missing; break;
            case SettingsStorage::Read::Failed: file.status = FileRead::Failed; break;
        }
    } else {
        // What a save killed half-way left behind goes at the next start, unless another copy of
        // the game is saving right now.
        FolderLock lock(path_, /*wait=*/false);
        if (lock.ok()) removeStaleTemporaries(path_);
        file = readSmallFile(path_, kMaxFileBytes, faults_);
    }
    if (file.status == FileRead::Missing) return;
    if (file.status == FileRead::Failed) {
        hold(file.error);
        return;
    }
    ParsedSettings parsed = parseSettingsText(file.bytes);
    values_ = std::move(parsed.values);
    saved_ = values_;
    state_ = parsed.clean ? FileState::Clean : FileState::Damaged;
    if (!parsed.clean) reportDamage(file.bytes, parsed);
}

void Settings::hold(const std::string& why) {
    state_ = FileState::Unreadable;
    held_ = true;
    logError("settings", "cannot read " + where() + " (" + why +
                             "); playing on defaults, and nothing is saved over it until the game starts again");
}

void Settings::reportDamage(const std::string& bytes, const ParsedSettings& parsed) {
    damageReported_ = bytes;
    std::string what;
    auto add = [&](int n, const char* one, const char* many) {
        if (n > 0) what += (what.empty() ? "" : ", ") + plural(n, one, many);
    };
    add(parsed.unreadable, "line unreadable", "lines unreadable");
    add(parsed.mended, "line mended", "lines mended");
    add(parsed.unverified, "line edited or cut short", "lines edited or cut short");
    if (what.empty()) what = "cut short, or not written by this game";
    const std::string kept = storage_ ? "the next save replaces it"
                                      : "keeping the file as " + path_ + kDamagedSuffix + " before it is next saved";
    logError("settings", where() + " is damaged (" + what + "); using the " +
                             plural(static_cast<int>(parsed.values.size()), "value", "values") +
                             " that could be read, and " + kept);
}

Settings::FileState Settings::fileState() {
    ensureLoaded();
    return state_;
}

void Settings::set(const std::string& key, StoredValue value, const std::string& shown) {
    ensureLoaded();
    if (!storableKey(key)) {
        std::string shownKey;
        for (char c : key) shownKey += c == '\n' ? "\\n" : c == '\r' ? "\\r" : std::string(1, c);
        logError("settings", "the key \"" + shownKey + "\" cannot be stored (empty, a line break, or a space at its end)");
        return;
    }
    values_[key] = value;
    if (trace_) trace_("set " + key + "=" + shown);
}

bool Settings::getBool(const std::string& key, bool defaultValue) {
    ensureLoaded();
    const StoredValue* v = find(values_, key);
    return v ? v->value != 0 : defaultValue;
}

void Settings::setBool(const std::string& key, bool value) {
    set(key, StoredValue{'b', value ? 1 : 0}, value ? "true" : "false");
}

int Settings::getInt(const std::string& key, int defaultValue) {
    ensureLoaded();
    const StoredValue* v = find(values_, key);
    return v ? v->value : defaultValue;
}

void Settings::setInt(const std::string& key, int value) { set(key, StoredValue{'i', value}, std::to_string(value)); }

bool Settings::flush() {
    ensureLoaded();
    if (trace_) trace_("flush");
    // The game flushes after every set, most of them storing what is there already: those cost
    // nothing, not even a sync.
    if (values_ == saved_ && !unsynced_) return true;
    if (held_) return false;
    std::string error;
    switch (save(error)) {
        case SaveResult::Saved:
            if (failing_) logError("settings", "saved " + where() + " again");
            failing_ = false;
            return true;
        case SaveResult::Held:
            return false;
        case SaveResult::Failed:
            // Once, not at every save of a full disk; the values stay here and the next flush
            // tries again.
            if (!failing_) logError("settings", "cannot save " + where() + ": " + error + "; the game plays on and saves when it can");
            failing_ = true;
            return false;
    }
    return false;
}

Settings::SaveResult Settings::save(std::string& error) {
    if (storage_) return saveToStorage(error);
    FolderLock lock(path_, /*wait=*/true);
    if (!lock.ok()) {
        error = lock.error();
        return SaveResult::Failed;
    }
    // Another copy of the game may have saved since this one read the file.
    const FileRead disk = readSmallFile(path_, kMaxFileBytes, faults_);
    if (disk.status == FileRead::Failed) {
        hold(disk.error);
        return SaveResult::Held;
    }
    Values onDisk;
    if (disk.status == FileRead::Read) {
        ParsedSettings parsed = parseSettingsText(disk.bytes);
        if (!parsed.clean && disk.bytes != damageKept_) {
            if (disk.bytes != damageReported_) reportDamage(disk.bytes, parsed);
            if (!keepCopy(path_, kDamagedSuffix, kDamagedCopies, disk.bytes, lock, faults_, error)) {
                error = "keeping the damaged file: " + error;
                return SaveResult::Failed;
            }
            damageKept_ = disk.bytes;
        }
        onDisk = std::move(parsed.values);
    }
    const Values merged = merge(onDisk);
    bool replaced = false;
    const bool ok = replaceFile(path_, formatSettingsText(merged), lock, faults_, error, replaced);
    if (replaced) values_ = saved_ = merged;
    unsynced_ = replaced && !ok;
    return ok ? SaveResult::Saved : SaveResult::Failed;
}

Settings::SaveResult Settings::saveToStorage(std::string& error) {
    if (!storage_->write(formatSettingsText(values_), error)) return SaveResult::Failed;
    saved_ = values_;
    unsynced_ = false;
    return SaveResult::Saved;
}

// Three ways: this copy's values, what it last knew the file to hold, and the file now. A key
// only the other copy changed takes its value; a key both changed takes this copy's. A key that
// only grows never goes below what another copy stored, even when this copy, having taken that
// value, writes a lower one from an older reading (a level select built before).
Settings::Values Settings::merge(const Values& onDisk) {
    Values out;
    auto consider = [&](const std::string& key) {
        if (out.count(key)) return;
        const StoredValue* mine = find(values_, key);
        const StoredValue* known = find(saved_, key);
        const StoredValue* theirs = find(onDisk, key);
        const bool grows = growOnly_.count(key) != 0;
        StoredValue pick;
        if (mine) pick = *mine;
        bool present = mine != nullptr;
        if (!same(theirs, known)) {
            if (same(mine, known) && theirs) {
                pick = *theirs;
                present = true;
            }
            if (grows && theirs && theirs->type == 'i') {
                auto [it, fresh] = othersLargest_.emplace(key, theirs->value);
                if (!fresh && theirs->value > it->second) it->second = theirs->value;
            }
        }
        if (grows && present && pick.type == 'i') {
            const auto it = othersLargest_.find(key);
            if (it != othersLargest_.end() && it->second > pick.value) pick.value = it->second;
        }
        if (present) out[key] = pick;
    };
    for (const auto& kv : values_) consider(kv.first);
    for (const auto& kv : saved_) consider(kv.first);
    for (const auto& kv : onDisk) consider(kv.first);
    return out;
}

}  // namespace engine
