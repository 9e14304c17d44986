#include "engine/settings.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/log.h"
#include "engine/settings_storage.h"

// File format, one value a line after a header, with a closing line that counts them so that a
// file cut short is recognised:
//   pp-settings 1
//   b 1 MusicExist
//   i 12 Level
//   end 2
// A key is the rest of its line; keys holding a line break are refused by set*.

namespace engine {

namespace {

constexpr const char* kHeader = "pp-settings 1";

bool parseInt(const std::string& text, long& out) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    out = std::strtol(text.c_str(), &end, 10);
    return errno == 0 && end == text.c_str() + text.size() && out >= std::numeric_limits<int>::min() && out <= std::numeric_limits<int>::max();
}

// The whole file; false with errno set when it cannot be read.
bool readFile(const std::string& path, std::string& out) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            errno = err;
            return false;
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

bool validKey(const std::string& key) { return key.find('\n') == std::string::npos && key.find('\r') == std::string::npos; }

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool writeAll(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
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

void Settings::reload() {
    loaded_ = false;
    values_.clear();
    saved_.clear();
}

void Settings::ensureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    values_.clear();
    saved_.clear();

    std::string text;
    const std::string where = storage_ ? storage_->name() : path_;
    if (storage_) {
        std::string why;
        const SettingsStorage::Read result = storage_->read(text, why);
        if (result == SettingsStorage::Read::Failed) logError("settings", "cannot read " + where + " (" + why + "); using defaults");
        if (result != SettingsStorage::Read::Ok) return;
    } else if (!readFile(path_, text)) {
        if (errno != ENOENT) logError("settings", "cannot read " + path_ + " (" + std::strerror(errno) + "); using defaults");
        return;
    }

    std::map<std::string, Value> read;
    std::istringstream lines(text);
    std::string line;
    bool ok = static_cast<bool>(std::getline(lines, line)) && line == kHeader;
    bool closed = false;
    long count = 0;
    while (ok && !closed && std::getline(lines, line)) {
        const auto sp1 = line.find(' ');
        const auto sp2 = sp1 == std::string::npos ? sp1 : line.find(' ', sp1 + 1);
        const std::string kind = line.substr(0, sp1);
        if (kind == "end" && sp1 != std::string::npos) {
            long n = 0;
            ok = parseInt(line.substr(sp1 + 1), n) && n == count;
            closed = true;
            break;
        }
        long v = 0;
        ok = sp2 != std::string::npos && (kind == "b" || kind == "i") && parseInt(line.substr(sp1 + 1, sp2 - sp1 - 1), v) &&
             (kind == "i" || v == 0 || v == 1);
        if (ok) {
            read[line.substr(sp2 + 1)] = Value{kind[0], static_cast<int>(v)};
            ++count;
        }
    }
    if (ok && closed && !std::getline(lines, line)) {
        values_ = std::move(read);
        saved_ = values_;
        return;
    }
    logError("settings", where + " is damaged or not a settings file; using defaults (the next save replaces it)");
}

bool Settings::getBool(const std::string& key, bool defaultValue) {
    ensureLoaded();
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second.value != 0;
}

void Settings::setBool(const std::string& key, bool value) {
    ensureLoaded();
    if (!validKey(key)) {
        logError("settings", "a key may not hold a line break; not stored");
        return;
    }
    values_[key] = Value{'b', value ? 1 : 0};
    if (trace_) trace_("set " + key + "=" + (value ? "true" : "false"));
}

int Settings::getInt(const std::string& key, int defaultValue) {
    ensureLoaded();
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second.value;
}

void Settings::setInt(const std::string& key, int value) {
    ensureLoaded();
    if (!validKey(key)) {
        logError("settings", "a key may not hold a line break; not stored");
        return;
    }
    values_[key] = Value{'i', value};
    if (trace_) trace_("set " + key + "=" + std::to_string(value));
}

bool Settings::flush() {
    ensureLoaded();
    if (trace_) trace_("flush");
    // The game flushes after every set, most of them storing what is there already: those cost
    // nothing, not even a sync.
    if (values_ == saved_) return true;
    std::string data = std::string(kHeader) + "\n";
    for (const auto& [key, v] : values_) data += std::string(1, v.type) + " " + std::to_string(v.value) + " " + key + "\n";
    data += "end " + std::to_string(values_.size()) + "\n";
    if (storage_) {
        std::string why;
        if (!storage_->write(data, why)) {
            logError("settings", "cannot save " + storage_->name() + ": " + why);
            return false;
        }
        saved_ = values_;
        return true;
    }

    // Temporary file beside the store, synced, renamed over it, then the folder synced: a crash
    // at any point leaves the old file or the new one.
    const std::string tmp = path_ + ".tmp";
    auto fail = [&](const char* what) {
        logError("settings", std::string("cannot save ") + path_ + ": " + what + " failed (" + std::strerror(errno) + ")");
        ::unlink(tmp.c_str());
        return false;
    };
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("creating the temporary file");
    if (!writeAll(fd, data)) {
        ::close(fd);
        return fail("writing");
    }
    if (::fsync(fd) != 0) {
        ::close(fd);
        return fail("syncing");
    }
    if (::close(fd) != 0) return fail("closing");
    if (::rename(tmp.c_str(), path_.c_str()) != 0) return fail("renaming");
    const int dir = ::open(folderOf(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);  // best effort: some file systems cannot sync a folder
        ::close(dir);
    }
    saved_ = values_;
    return true;
}

}  // namespace engine
