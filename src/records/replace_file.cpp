#include "records/replace_file.h"

#include <fcntl.h>

#include <cerrno>
#include <string>

namespace bm {
namespace {

// An open descriptor, closed through the same FileOps when it goes out of scope.
class Descriptor {
  public:
    Descriptor(FileOps& ops, int fd) : ops_(ops), fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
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

// Removes the temporary file unless the rename has consumed it.
class TemporaryFile {
  public:
    TemporaryFile(FileOps& ops, std::string path) : ops_(ops), path_(std::move(path)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!path_.empty()) ops_.Unlink(path_.c_str());
    }

    const std::string& path() const { return path_; }
    void Release() { path_.clear(); }

  private:
    FileOps& ops_;
    std::string path_;
};

bool WriteAll(FileOps& ops, int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ops.Write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable; the new file is already complete, so a failure here
// does not undo the save.
void SyncFolder(FileOps& ops, const std::filesystem::path& folder) {
    const int fd =
        ops.Open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return;
    Descriptor descriptor(ops, fd);
    ops.Sync(descriptor.get());
}

}  // namespace

bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes, FileOps& ops) {
    TemporaryFile temporary(ops, file.string() + ".tmp");
    const int fd =
        ops.Open(temporary.path().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        temporary.Release();  // not ours: it may be something else that happens to have the name
        return false;
    }
    Descriptor descriptor(ops, fd);
    if (!WriteAll(ops, descriptor.get(), bytes)) return false;
    if (ops.Sync(descriptor.get()) != 0) return false;
    if (!descriptor.Close()) return false;
    if (ops.Rename(temporary.path().c_str(), file.c_str()) != 0) return false;
    temporary.Release();
    SyncFolder(ops, file.parent_path());
    return true;
}

}  // namespace bm
