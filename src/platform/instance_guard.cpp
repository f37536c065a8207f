#include "platform/instance_guard.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

namespace bm {

std::string InstanceGuard::LockPath(const std::string& name) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime) return std::string(runtime) + "/" + name + ".lock";
    return "/tmp/" + name + "-" + std::to_string(getuid()) + ".lock";
}

std::optional<InstanceGuard> InstanceGuard::Acquire(const std::string& name) {
    return AcquireFile(LockPath(name));
}

std::optional<InstanceGuard> InstanceGuard::AcquireFile(const std::string& path) {
    // O_NOFOLLOW: in a shared folder like /tmp, another user's symbolic link must not redirect us.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // Without a lock file the guard cannot work; the game then runs rather than refusing.
    if (fd < 0) return InstanceGuard(-1);
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return std::nullopt;
    }
    return InstanceGuard(fd);
}

InstanceGuard::~InstanceGuard() {
    if (fd_ >= 0) close(fd_);
}

}  // namespace bm
