#include "platform/posix_file_ops.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace bm {

int PosixFileOps::Open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}
ssize_t PosixFileOps::Write(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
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

}  // namespace bm
