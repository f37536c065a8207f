#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace bm {

// A lock file that cannot be taken for another reason than a running copy: the game must not
// start, or two copies could play on one records file.
class LockUnavailable : public std::runtime_error {
  public:
    LockUnavailable(const std::string& file, const std::string& why);
    const std::string& File() const { return file_; }
    const std::string& Why() const { return why_; }

  private:
    std::string file_;
    std::string why_;
};

// The single-instance guard: an exclusive flock on a lock file beside the records file, held
// while the guard lives, so one records file has one writer whatever the environment says. The
// kernel drops the lock when the process dies, so a crashed game never blocks the next start;
// the descriptor is close-on-exec, so no child inherits it. The holder writes its process id
// into the lock file, so a second start can find the running game.
class InstanceGuard {
  public:
    // The guard for the game that writes `recordsFile`, or nothing when another process holds
    // it; `holderPid` then receives that process's id (0 when it has not written it yet).
    // Throws LockUnavailable when the lock file cannot be opened or locked, except where its
    // folder takes no new files at all: no save can happen there either, so the guard is then
    // given without a lock (Unguarded).
    static std::optional<InstanceGuard> ForRecords(const std::filesystem::path& recordsFile,
                                                   int* holderPid = nullptr);
    // The same, with the lock file named outright.
    static std::optional<InstanceGuard> AcquireFile(const std::string& path,
                                                    int* holderPid = nullptr);
    // The lock file of a records file: beside the file the name leads to (through a symbolic
    // link, when it leads to a regular file), with ".lock" added.
    static std::string LockPath(const std::filesystem::path& recordsFile);

    InstanceGuard(InstanceGuard&& other) noexcept
        : fd_(other.fd_),
          path_(std::move(other.path_)),
          unguardedWhy_(std::move(other.unguardedWhy_)) {
        other.fd_ = -1;
    }
    InstanceGuard& operator=(InstanceGuard&&) = delete;
    InstanceGuard(const InstanceGuard&) = delete;
    ~InstanceGuard();

    // Another program may delete the lock file (or put another in its place) while the game
    // runs; a second copy could then start on the same records. Checks that the file at the
    // lock's path is still the one locked, and locks a new one there when it is not.
    enum class Renewal {
        Held,           // the lock stands (or there is none to keep: Unguarded)
        Retaken,        // the file had gone or was replaced: the one there now is locked
        HeldByAnother,  // another copy locked the new file first; the old lock is kept
        Failed          // no lock file can be taken there now; the old lock is kept
    };
    Renewal Renew();
    const std::string& Path() const { return path_; }

    // No lock is held: the folder takes no files. Why the lock file could not be made.
    bool Unguarded() const { return fd_ < 0; }
    const std::string& UnguardedWhy() const { return unguardedWhy_; }

  private:
    InstanceGuard(int fd, std::string path, std::string unguardedWhy = {})
        : fd_(fd), path_(std::move(path)), unguardedWhy_(std::move(unguardedWhy)) {}
    int fd_;
    std::string path_;
    std::string unguardedWhy_;
};

}  // namespace bm
