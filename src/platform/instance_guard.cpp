#include "platform/instance_guard.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "platform/files.h"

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

// A save writes a temporary file beside the records and renames it: a folder in which this
// process may make no file takes no save either. Why not (an errno), or nothing when it may. A
// missing folder is told by the nearest folder above it that exists: the one that could not take
// it (a home that cannot be written is "permission denied", not a missing file).
std::optional<int> FolderRefusesFiles(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) folder = ".";
    bool missing = false;
    for (;;) {
        if (faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0)
            return missing ? std::optional<int>(ENOENT) : std::nullopt;
        const int error = errno;
        const std::filesystem::path above = folder.parent_path();
        if (error != ENOENT || above.empty() || above == folder) return error;
        folder = above;
        missing = true;
    }
}

}  // namespace

LockUnavailable::LockUnavailable(const std::string& file, const std::string& why)
    : std::runtime_error("cannot take the lock file " + file + ": " + why),
      file_(file),
      why_(why) {}

std::string InstanceGuard::LockPath(const std::filesystem::path& recordsFile) {
    std::error_code error;
    // A link to something that is no records file (a device) leads to no place for a lock: the
    // lock stays beside the link, and the records reader refuses the file.
    const auto target = std::filesystem::status(recordsFile, error);
    if (std::filesystem::exists(target) && !std::filesystem::is_regular_file(target))
        return recordsFile.string() + ".lock";
    // A link that leads to no file yet leads the lock where the first save puts the file.
    const std::filesystem::path real =
        std::filesystem::weakly_canonical(FollowLinks(recordsFile), error);
    return (error ? recordsFile : real).string() + ".lock";
}

std::optional<InstanceGuard> InstanceGuard::ForRecords(const std::filesystem::path& recordsFile,
                                                       int* holderPid) {
    return AcquireFile(LockPath(recordsFile), holderPid);
}

std::optional<InstanceGuard> InstanceGuard::AcquireFile(const std::string& path, int* holderPid) {
    // O_NOFOLLOW: a symbolic link planted under the lock's name must not redirect us;
    // O_NONBLOCK: a FIFO planted there must not hold up the start.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        const int error = errno;
        if (const std::optional<int> refused = FolderRefusesFiles(path))
            return InstanceGuard(-1, path, std::strerror(*refused));
        throw LockUnavailable(path,
                              error == ELOOP ? "it is a symbolic link" : std::strerror(error));
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        throw LockUnavailable(path, "it is not a regular file");
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error != EWOULDBLOCK) {
            close(fd);
            throw LockUnavailable(path, std::strerror(error));
        }
        if (holderPid) *holderPid = ReadPid(fd);
        close(fd);
        return std::nullopt;
    }
    WritePid(fd);
    return InstanceGuard(fd, path);
}

InstanceGuard::Renewal InstanceGuard::Renew() {
    if (fd_ < 0) return Renewal::Held;
    struct stat held {};
    struct stat there {};
    if (fstat(fd_, &held) == 0 && lstat(path_.c_str(), &there) == 0 &&
        held.st_dev == there.st_dev && held.st_ino == there.st_ino)
        return Renewal::Held;
    try {
        std::optional<InstanceGuard> fresh = AcquireFile(path_);
        if (!fresh) return Renewal::HeldByAnother;
        if (fresh->Unguarded()) return Renewal::Failed;
        std::swap(fd_, fresh->fd_);
        return Renewal::Retaken;
    } catch (const LockUnavailable&) {
        return Renewal::Failed;
    }
}

InstanceGuard::~InstanceGuard() {
    if (fd_ >= 0) close(fd_);
}

}  // namespace bm
