#pragma once
// Small files that must survive a kill at any moment: bounded reads of regular files only, and
// replacement through a fresh temporary file, synced and renamed, under a lock on the folder.

#include <cstddef>
#include <functional>
#include <string>

#include "engine/settings.h"

namespace engine {

/// Called before each step of a write; a non-zero errno makes the step fail with it (tests).
using FaultInjector = std::function<int(FileStep)>;

struct FileRead {
    enum Status { Missing, Read, Failed } status = Missing;
    std::string bytes;
    std::string error;  // why it failed, for a message
};

/// Reads `path` when it is a regular file of at most `limit` bytes. Never blocks on a FIFO or a
/// device, never reads without bound; a missing file is Missing, anything else unreadable Failed.
FileRead readSmallFile(const std::string& path, std::size_t limit, const FaultInjector& faults);

/// The folder of `path`, locked against other copies of the game while held (an advisory lock
/// that the kernel drops when the holder dies).
class FolderLock {
public:
    /// Waits up to about a second for another holder; ok() tells whether the lock was taken.
    FolderLock(const std::string& path, bool wait);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool ok() const { return locked_; }
    const std::string& error() const { return error_; }
    int fd() const { return fd_; }

private:
    int fd_ = -1;
    bool locked_ = false;
    std::string error_;
};

/// Replaces `path` with `bytes`: a new temporary file (exclusive, never through a link), written,
/// synced, renamed over `path`, then the folder synced. On failure `error` says which step failed
/// and why, and returns false; `replaced` tells whether `path` holds the new bytes all the same
/// (only the folder's sync failed, so they may not survive a power cut).
bool replaceFile(const std::string& path, const std::string& bytes, const FolderLock& lock,
                 const FaultInjector& faults, std::string& error, bool& replaced);

/// Removes the temporary files that writes of `path` killed half-way left beside it. Call with
/// the folder locked, so no write in progress loses its file.
void removeStaleTemporaries(const std::string& path);

/// Keeps `bytes` as `path` + `suffix` (durably, as replaceFile), the copies kept there before
/// moved one number up (`suffix`.1, `suffix`.2 ...), at most `keep` copies in all.
bool keepCopy(const std::string& path, const std::string& suffix, int keep, const std::string& bytes,
              const FolderLock& lock, const FaultInjector& faults, std::string& error);

}  // namespace engine
