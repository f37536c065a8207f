#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string_view>

namespace bm {

// The system calls a safe file replacement goes through. Each forwards to POSIX by default;
// tests override one to make that step fail and check that the old file survives.
class FileOps {
  public:
    virtual ~FileOps() = default;
    virtual int Open(const char* path, int flags, mode_t mode);
    virtual ssize_t Write(int fd, const void* data, std::size_t size);
    virtual int Sync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const char* from, const char* to);
    virtual int Unlink(const char* path);
};

// Replaces `file` by `bytes`: writes a temporary file in the same folder, flushes it to disk and
// renames it over `file`. On any failure the temporary file is removed, `file` is left exactly as
// it was, and the result is false.
bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes, FileOps& ops);

}  // namespace bm
