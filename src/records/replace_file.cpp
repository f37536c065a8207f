/*
 * Replaces files so that the target name holds either the old contents or the complete new ones.
 * ReplaceFile creates a temporary file beside the target, lets a caller's writer fill it, syncs it
 * and renames it over the target; the string overload and CopyFile only supply writers. Scope
 * guards close the descriptor and unlink the temporary on early returns. RemoveLeftoverTemporaries
 * parses the names that CreateTemporary builds, so both must agree on their format.
 */
#include "records/replace_file.h"

#include <fcntl.h>

#include <array>
#include <cerrno>
#include <optional>
#include <string>

namespace bm {

// Call it right after the failing call, before another one can change errno.
std::error_code LastSystemError() {
    return {errno, std::system_category()};
}

namespace {

namespace fs = std::filesystem;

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

// A write may take only part of the bytes: if 4 of 10 are taken, the next round offers the
// remaining 6.
std::error_code WriteAll(FileOps& ops, int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ops.Write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return LastSystemError();
        // A write of nothing sets no errno, and retrying it could loop for ever.
        if (written == 0) return std::make_error_code(std::errc::no_space_on_device);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

// Creates a new file beside `target` under a name nobody holds: O_EXCL with O_NOFOLLOW never
// opens a file or link that was there before, so a planted name cannot redirect the save.
int CreateTemporary(FileOps& ops, const fs::path& target, std::string& name) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target.string() + ".tmp" + std::to_string(ops.ProcessId()) + "-" +
               std::to_string(counter++);
        const int fd =
            ops.Open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        // Only a name already in use is worth another attempt; any other error goes back at once
        // with errno intact.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    // errno is still EEXIST from the last attempt, and ReplaceFile reports it.
    return -1;
}

// The process id in a name made by CreateTemporary for `target`, or nothing for any other name.
std::optional<int> TemporaryOwner(const std::string& name, const std::string& target) {
    // For the target "a.ini", "a.ini.tmp4711-0" gives 4711, while "a.ini.tmp4711" and
    // "a.ini.tmpx-0" give nothing.
    const std::string prefix = target + ".tmp";
    if (!name.starts_with(prefix)) return std::nullopt;
    const std::string rest = name.substr(prefix.size());
    const std::size_t dash = rest.find('-');
    const auto digits = [](std::string_view part) {
        // Nine digits fit an int, so std::stoi below cannot throw.
        return !part.empty() && part.size() <= 9 &&
               part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (dash == std::string::npos || !digits(std::string_view(rest).substr(0, dash)) ||
        !digits(std::string_view(rest).substr(dash + 1)))
        return std::nullopt;
    return std::stoi(rest.substr(0, dash));
}

// Makes the rename itself durable; the new file is already complete, so a failure here
// does not undo the save.
void SyncFolder(FileOps& ops, const fs::path& folder) {
    const int fd =
        ops.Open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return;
    FileDescriptor descriptor(ops, fd);
    ops.Sync(descriptor.get());
}

}  // namespace

std::error_code ReplaceFile(const fs::path& file, const ContentWriter& write, FileOps& ops) {
    // The temporary file goes beside the resolved target, because a rename works only within one
    // file system.
    const fs::path target = ops.ReplacedPath(file);
    std::string name;
    const int fd = CreateTemporary(ops, target, name);
    if (fd < 0) return LastSystemError();
    // Declared before the descriptor and so destroyed after it: on failure the file is closed
    // first, then unlinked.
    TemporaryFile temporary(ops, name);
    FileDescriptor descriptor(ops, fd);
    // A player who made the records file private (or shared) keeps it so.
    struct stat old {};
    if (ops.Stat(target.c_str(), old) == 0 && S_ISREG(old.st_mode))
        ops.ChangeMode(descriptor.get(), old.st_mode & 07777);
    if (const std::error_code error = write(ops, descriptor.get())) return error;
    // The contents must reach the disk before the rename, or a crash could leave the target name
    // on an incomplete file.
    if (ops.Sync(descriptor.get()) != 0) return LastSystemError();
    // A close can report a late write error, so it is checked while the old file is still in
    // place.
    if (!descriptor.Close()) return LastSystemError();
    if (ops.Rename(temporary.path().c_str(), target.c_str()) != 0) return LastSystemError();
    temporary.Release();
    SyncFolder(ops, target.parent_path());
    return {};
}

std::error_code ReplaceFile(const fs::path& file, std::string_view bytes, FileOps& ops) {
    return ReplaceFile(
        file, [bytes](FileOps& o, int fd) { return WriteAll(o, fd, bytes); }, ops);
}

void RemoveLeftoverTemporaries(const fs::path& file, FileOps& ops) {
    const fs::path target = ops.ReplacedPath(file);
    // A bare file name has an empty parent path, which cannot be listed.
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::optional<int> owner =
            TemporaryOwner(it->path().filename().string(), target.filename().string());
        // A running owner may be in the middle of a save, and its rename would fail without the
        // file.
        if (owner && it->is_regular_file(error) && !it->is_symlink(error) &&
            !ops.ProcessRuns(*owner))
            ops.Unlink(it->path().c_str());
    }
}

std::error_code CopyFile(const fs::path& original, const fs::path& copy, FileOps& ops) {
    const int in = ops.Open(original.c_str(), O_RDONLY | O_CLOEXEC, 0);
    // Returns before the copy is touched; ProgressKeeper::Save relies on this error to recognise a
    // missing original.
    if (in < 0) return LastSystemError();
    FileDescriptor source(ops, in);
    return ReplaceFile(
        copy,
        [&source](FileOps& o, int fd) -> std::error_code {
            // The writer runs inside ReplaceFile, so the captured source is still open here. An
            // empty original gives an empty copy.
            std::array<char, 65536> buffer;
            for (;;) {
                const ssize_t got = o.Read(source.get(), buffer.data(), buffer.size());
                if (got < 0 && errno == EINTR) continue;
                if (got < 0) return LastSystemError();
                if (got == 0) return {};
                const std::error_code error =
                    WriteAll(o, fd, std::string_view(buffer.data(), static_cast<std::size_t>(got)));
                if (error) return error;
            }
        },
        ops);
}

}  // namespace bm
