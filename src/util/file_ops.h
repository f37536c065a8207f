#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <filesystem>

namespace bm {

// The system calls the records file goes through, as POSIX names them. The platform implements
// them; tests override one to make that step fail and check that the old file survives.
class FileOps {
  public:
    virtual ~FileOps() = default;
    virtual int Open(const char* path, int flags, mode_t mode) = 0;
    virtual ssize_t Read(int fd, void* data, std::size_t size) = 0;
    virtual ssize_t Write(int fd, const void* data, std::size_t size) = 0;
    virtual int Stat(const char* path, struct stat& info) = 0;
    virtual int FileStat(int fd, struct stat& info) = 0;
    virtual int ChangeMode(int fd, mode_t mode) = 0;
    virtual int Sync(int fd) = 0;
    virtual int Close(int fd) = 0;
    virtual int Rename(const char* from, const char* to) = 0;
    virtual int Unlink(const char* path) = 0;
    // The file a replacement of `file` must write: the target of a symbolic link, so the link
    // itself stays; `file` itself otherwise, or when the link cannot be followed.
    virtual std::filesystem::path ReplacedPath(const std::filesystem::path& file) = 0;
    // This process's id, which keeps temporary names of two running copies apart.
    virtual int ProcessId() = 0;
    // Whether a process of that id still runs (the one that named a temporary file).
    virtual bool ProcessRuns(int pid) = 0;
};

}  // namespace bm
