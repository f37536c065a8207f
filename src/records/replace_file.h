#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>

#include "util/file_ops.h"

namespace bm {

// The error errno names now.
std::error_code LastSystemError();

// An open descriptor, closed through the same FileOps when it goes out of scope.
class FileDescriptor {
  public:
    FileDescriptor(FileOps& ops, int fd) : ops_(ops), fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ops_.Close(fd_);
    }

    int get() const { return fd_; }
    // Closes now, so that a failing close can be seen.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ops_.Close(fd) == 0;
    }

  private:
    FileOps& ops_;
    int fd_;
};

// Writes a new file's contents into an open descriptor; an empty result means success.
using ContentWriter = std::function<std::error_code(FileOps& ops, int fd)>;

// Replaces `file` by what `write` puts into a new file: writes a temporary file of a fresh name
// (created exclusively, never through a link) in the same folder, flushes it to disk and renames
// it over `file`. When `file` is a symbolic link, its target is replaced and the link stays; the
// new file keeps the old one's permissions. On any failure the temporary file is removed, `file`
// is left exactly as it was, and the error is returned.
std::error_code ReplaceFile(const std::filesystem::path& file, const ContentWriter& write,
                            FileOps& ops);
std::error_code ReplaceFile(const std::filesystem::path& file, std::string_view bytes,
                            FileOps& ops);
// Removes the temporary files that replacements of `file` left behind when their process was
// killed midway ("<file>.tmp<pid>-<n>", beside `file` or the target of its link), when that
// process no longer runs. Every other name, and the files of a running process, stay.
void RemoveLeftoverTemporaries(const std::filesystem::path& file, FileOps& ops);

// Replaces `copy` by the bytes of `original`, read a piece at a time.
std::error_code CopyFile(const std::filesystem::path& original, const std::filesystem::path& copy,
                         FileOps& ops);

}  // namespace bm
