#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace bm {

// The single-instance guard: an exclusive flock on a lock file beside the records file, held
// while the guard lives, so one records file has one writer whatever the environment says. The
// kernel drops the lock when the process dies, so a crashed game never blocks the next start;
// the descriptor is close-on-exec, so no child inherits it. The holder writes its process id
// into the lock file, so a second start can find the running game.
class InstanceGuard {
  public:
    // The guard for the game that writes `recordsFile`, or nothing when another process holds
    // it; `holderPid` then receives that process's id (0 when it has not written it yet).
    static std::optional<InstanceGuard> ForRecords(const std::filesystem::path& recordsFile,
                                                   int* holderPid = nullptr);
    // The same, with the lock file named outright.
    static std::optional<InstanceGuard> AcquireFile(const std::string& path,
                                                    int* holderPid = nullptr);
    // The lock file of a records file: beside the file the name leads to (through a symbolic
    // link), with ".lock" added.
    static std::string LockPath(const std::filesystem::path& recordsFile);

    InstanceGuard(InstanceGuard&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    InstanceGuard& operator=(InstanceGuard&&) = delete;
    InstanceGuard(const InstanceGuard&) = delete;
    ~InstanceGuard();

  private:
    explicit InstanceGuard(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace bm
