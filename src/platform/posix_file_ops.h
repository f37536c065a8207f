/*
 * Forwards each file operation to the operating system and keeps no state between calls: a file is
 * known only by the path or descriptor passed in, so the caller carries the descriptor from Open
 * through to Close.
 */
#pragma once

#include "util/file_ops.h"

namespace bm {

// The file system calls, forwarded to POSIX.
class PosixFileOps : public FileOps {
  public:
    int Open(const char* path, int flags, mode_t mode) override;
    ssize_t Read(int fd, void* data, std::size_t size) override;
    ssize_t Write(int fd, const void* data, std::size_t size) override;
    int Stat(const char* path, struct stat& info) override;
    int FileStat(int fd, struct stat& info) override;
    int ChangeMode(int fd, mode_t mode) override;
    int Sync(int fd) override;
    int Close(int fd) override;
    int Rename(const char* from, const char* to) override;
    int Unlink(const char* path) override;
    std::filesystem::path ReplacedPath(const std::filesystem::path& file) override;
    int ProcessId() override;
    bool ProcessRuns(int pid) override;
};

}  // namespace bm
