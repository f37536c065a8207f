#include "platform/instance_guard.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

namespace bm {
namespace {

int ReadPid(int fd) {
    char text[32] = {};
    const ssize_t got = pread(fd, text, sizeof text - 1, 0);
    return got > 0 ? std::atoi(text) : 0;
}

void WritePid(int fd) {
    const std::string text = std::to_string(getpid()) + "\n";
    if (ftruncate(fd, 0) == 0) (void)!pwrite(fd, text.data(), text.size(), 0);
}

}  // namespace

std::string InstanceGuard::LockPath(const std::filesystem::path& recordsFile) {
    std::error_code error;
    const std::filesystem::path real = std::filesystem::weakly_canonical(recordsFile, error);
    return (error ? recordsFile : real).string() + ".lock";
}

std::optional<InstanceGuard> InstanceGuard::ForRecords(const std::filesystem::path& recordsFile,
                                                       int* holderPid) {
    return AcquireFile(LockPath(recordsFile), holderPid);
}

std::optional<InstanceGuard> InstanceGuard::AcquireFile(const std::string& path, int* holderPid) {
    // O_NOFOLLOW: a symbolic link planted under the lock's name must not redirect us.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // Without a lock file the guard cannot work; the game then runs rather than refusing (a
    // folder that takes no lock file takes no save either, so nothing can be overwritten).
    if (fd < 0) return InstanceGuard(-1);
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (holderPid) *holderPid = ReadPid(fd);
        close(fd);
        return std::nullopt;
    }
    WritePid(fd);
    return InstanceGuard(fd);
}

InstanceGuard::~InstanceGuard() {
    if (fd_ >= 0) close(fd_);
}

}  // namespace bm
