/*
 * The file calls hand back the system call's result as it is: -1 means failure, with the reason in
 * errno. Nothing is retried here, so a short read or write is the caller's to continue.
 */
#include "platform/posix_file_ops.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "platform/files.h"

namespace bm {

int PosixFileOps::Open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}
ssize_t PosixFileOps::Read(int fd, void* data, std::size_t size) {
    return ::read(fd, data, size);
}
ssize_t PosixFileOps::Write(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
}
int PosixFileOps::Stat(const char* path, struct stat& info) {
    return ::stat(path, &info);
}
int PosixFileOps::FileStat(int fd, struct stat& info) {
    return ::fstat(fd, &info);
}
int PosixFileOps::ChangeMode(int fd, mode_t mode) {
    return ::fchmod(fd, mode);
}
int PosixFileOps::Sync(int fd) {
    return ::fsync(fd);
}
int PosixFileOps::Close(int fd) {
    return ::close(fd);
}
int PosixFileOps::Rename(const char* from, const char* to) {
    return ::rename(from, to);
}
int PosixFileOps::Unlink(const char* path) {
    return ::unlink(path);
}

// Renaming onto a symbolic link replaces the link itself, not the file it points to, so links are
// followed first.
std::filesystem::path PosixFileOps::ReplacedPath(const std::filesystem::path& file) {
    return FollowLinks(file);
}

int PosixFileOps::ProcessId() {
    return static_cast<int>(::getpid());
}

// Signal 0 only checks that the process exists. Zero and negative ids address process groups,
// hence the test for a positive one.
bool PosixFileOps::ProcessRuns(int pid) {
    // EPERM: it runs, as another user.
    return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
}

}  // namespace bm
