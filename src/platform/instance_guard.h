#pragma once

#include <optional>
#include <string>

namespace bm {

// The single-instance guard: an exclusive flock on a per-user lock file, held while the guard
// lives. The kernel drops the lock when the process dies, so a crashed game never blocks the
// next start; the descriptor is close-on-exec, so no child inherits it.
class InstanceGuard {
  public:
    // The guard for `name`, or nothing when another process holds it. The lock file lives in
    // $XDG_RUNTIME_DIR, or in /tmp with the user's id in its name.
    static std::optional<InstanceGuard> Acquire(const std::string& name);
    // The same, with the lock file named outright.
    static std::optional<InstanceGuard> AcquireFile(const std::string& path);
    static std::string LockPath(const std::string& name);

    InstanceGuard(InstanceGuard&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    InstanceGuard& operator=(InstanceGuard&&) = delete;
    InstanceGuard(const InstanceGuard&) = delete;
    ~InstanceGuard();

  private:
    explicit InstanceGuard(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace bm
