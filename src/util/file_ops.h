#pragma once

#include <sys/types.h>

#include <cstddef>

namespace bm {

// The system calls a safe file replacement goes through, as POSIX names them. The platform
// implements them; tests override one to make that step fail and check that the old file
// survives.
class FileOps {
  public:
    virtual ~FileOps() = default;
    virtual int Open(const char* path, int flags, mode_t mode) = 0;
    virtual ssize_t Write(int fd, const void* data, std::size_t size) = 0;
    virtual int Sync(int fd) = 0;
    virtual int Close(int fd) = 0;
    virtual int Rename(const char* from, const char* to) = 0;
    virtual int Unlink(const char* path) = 0;
};

}  // namespace bm
