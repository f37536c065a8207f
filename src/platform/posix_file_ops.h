#pragma once

#include "util/file_ops.h"

namespace bm {

// The file system calls, forwarded to POSIX.
class PosixFileOps : public FileOps {
  public:
    int Open(const char* path, int flags, mode_t mode) override;
    ssize_t Write(int fd, const void* data, std::size_t size) override;
    int Sync(int fd) override;
    int Close(int fd) override;
    int Rename(const char* from, const char* to) override;
    int Unlink(const char* path) override;
};

}  // namespace bm
