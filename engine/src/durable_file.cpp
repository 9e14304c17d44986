/*
 * Reads small files within a size limit and replaces files so that a kill leaves either the old or
 * the new bytes at the path. A caller takes a FolderLock first and passes it to replaceFile, which
 * syncs the folder through the lock's descriptor; keepCopy shifts the older copies and then goes
 * through replaceFile too. The main system calls pass through run, so an injected failure takes
 * the same way out as a real one. Errors travel in errno until they become text, so other calls
 * must not disturb it in between.
 */
#include "durable_file.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// "a.txt" gives ".", "/a.txt" gives "/" and "save/a.txt" gives "save".
std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string failed(const char* what, int err) { return std::string(what) + " failed (" + std::strerror(err) + ")"; }

// Runs the step unless the injector fails it first; false with errno set on failure.
template <typename Step>
bool run(const FaultInjector& faults, FileStep step, Step&& body) {
    if (faults) {
        if (const int err = faults(step)) {
            errno = err;
            return false;
        }
    }
    return body();
}

// write may take only part of the data, so the loop goes on from where it stopped; a call
// interrupted by a signal is simply repeated.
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

FileRead readSmallFile(const std::string& path, std::size_t limit, const FaultInjector& faults) {
    FileRead r;
    int fd = -1;
    run(faults, FileStep::Read, [&] {
        // Non-blocking, so that a FIFO at the path does not hold the start for ever.
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        return fd >= 0;
    });
    // fd is still -1 both when open fails and when the injector keeps it from running, and errno
    // is set either way.
    if (fd < 0) {
        r.status = errno == ENOENT ? FileRead::Missing : FileRead::Failed;
        r.error = std::strerror(errno);
        return r;
    }
    // Stays Failed until the end of the file is reached, so each early way out below reports a
    // failure.
    r.status = FileRead::Failed;
    struct stat st {};
    // Asks about the open descriptor and not the path, so the file checked is the file read even
    // if the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0) {
        r.error = std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        r.error = "it is not a regular file";
    } else if (static_cast<unsigned long long>(st.st_size) > limit) {
        r.error = "it is larger than " + std::to_string(limit) + " bytes";
    } else {
        char buf[4096];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                r.error = std::strerror(errno);
                break;
            }
            if (n == 0) {
                r.status = FileRead::Read;
                break;
            }
            r.bytes.append(buf, static_cast<std::size_t>(n));
            // The file may grow after fstat, so the limit is checked again on what was really
            // read; at most one buffer beyond it is held.
            if (r.bytes.size() > limit) {
                r.error = "it is larger than " + std::to_string(limit) + " bytes";
                break;
            }
        }
    }
    ::close(fd);
    if (r.status != FileRead::Read) r.bytes.clear();
    return r;
}

FolderLock::FolderLock(const std::string& path, bool wait) {
    const std::string folder = folderOf(path);
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        error_ = failed(("opening the folder " + folder).c_str(), errno);
        return;
    }
    // A save takes milliseconds; a holder that keeps the lock for a second is stuck, and the
    // save is tried again at the next flush.
    for (int attempt = 0;; ++attempt) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) break;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) break;  // a file system without locks: go on unlocked
        // Up to 500 pauses of 2 ms make the wait of about a second; without wait the first refusal
        // is final.
        if (!wait || attempt >= 500) {
            error_ = "another copy of the game kept the folder " + folder + " locked";
            return;
        }
        const timespec pause{0, 2'000'000};
        ::nanosleep(&pause, nullptr);
    }
    // Also reached when the file system cannot lock, so ok() then means that the caller may go on,
    // not that others are kept out.
    locked_ = true;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing drops the lock
}

bool replaceFile(const std::string& path, const std::string& bytes, const FolderLock& lock,
                 const FaultInjector& faults, std::string& error, bool& replaced) {
    replaced = false;
    // A name of its own for each write: another copy of the game never writes the same
    // temporary file, and a link planted at a known name leads nowhere.
    static std::atomic<unsigned> serial{0};
    std::string tmp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tmp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
        run(faults, FileStep::CreateTemporary, [&] {
            fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
            return fd >= 0;
        });
        // Only a name already taken is worth another try, with the next serial; other errors end
        // the loop.
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        error = failed("creating the temporary file", errno);
        return false;
    }
    auto give_up = [&](const char* what) {
        // The message is built before unlink, which may change errno.
        error = failed(what, errno);
        ::unlink(tmp.c_str());
        return false;
    };
    if (!run(faults, FileStep::Write, [&] { return writeAll(fd, bytes); })) {
        // close may overwrite errno, so the error of the write is saved and put back for give_up
        // to report.
        const int err = errno;
        ::close(fd);
        errno = err;
        return give_up("writing");
    }
    // The bytes must reach the disk before the rename, or a power cut could leave the path naming
    // an empty or partial file.
    if (!run(faults, FileStep::Sync, [&] { return ::fsync(fd) == 0; })) {
        const int err = errno;
        ::close(fd);
        errno = err;
        return give_up("syncing");
    }
    // close can still report a late write error, so the rename waits for its result.
    if (::close(fd) != 0) return give_up("closing");
    if (!run(faults, FileStep::Rename, [&] { return ::rename(tmp.c_str(), path.c_str()) == 0; }))
        return give_up("renaming");
    replaced = true;
    // The new name is an entry in the folder, so the rename itself needs this sync to last through
    // a power cut.
    if (!run(faults, FileStep::SyncFolder, [&] { return ::fsync(lock.fd()) == 0; })) {
        // Some file systems cannot sync a folder at all; that is no fault of this write.
        if (errno == EINVAL || errno == ENOTSUP || errno == EBADF) return true;
        error = failed("syncing the folder", errno);
        return false;
    }
    return true;
}

void removeStaleTemporaries(const std::string& path) {
    const std::string folder = folderOf(path);
    const std::string prefix = nameOf(path) + ".tmp";
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        // Comparing one character more than the prefix takes in the dash: for "save.dat",
        // "save.dat.tmp-12-0" matches but "save.dat.tmpfile" does not.
        if (name == prefix || name.compare(0, prefix.size() + 1, prefix + "-") == 0)
            ::unlinkat(::dirfd(dir), name.c_str(), 0);
    }
    ::closedir(dir);
}

bool keepCopy(const std::string& path, const std::string& suffix, int keep, const std::string& bytes,
              const FolderLock& lock, const FaultInjector& faults, std::string& error) {
    const std::string first = path + suffix;
    auto numbered = [&](int i) { return i == 0 ? first : first + "." + std::to_string(i); };
    // Goes from the highest number down, so no copy is overwritten before it has moved. With keep
    // 3, ".1" replaces ".2", the oldest, and then the plain copy becomes ".1". ENOENT only means
    // that the place was empty.
    for (int i = keep - 1; i >= 1; --i) {
        if (::rename(numbered(i - 1).c_str(), numbered(i).c_str()) != 0 && errno != ENOENT) {
            error = failed(("moving " + numbered(i - 1) + " aside").c_str(), errno);
            return false;
        }
    }
    bool replaced = false;
    // A copy that is in place counts as kept even when the folder's sync failed, so error may hold
    // text although the result is true.
    return replaceFile(first, bytes, lock, faults, error, replaced) || replaced;
}

}  // namespace engine
