/*
 * Finds the program's folder, tests whether paths exist and resolves symbolic links, falling back
 * to "./" or the given name instead of throwing its own errors.
 */
#include "platform/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace bm {

std::string FolderOf(std::string_view executablePath) {
    const std::size_t slash = executablePath.rfind('/');
    if (slash == std::string_view::npos) return "./";
    return std::string(executablePath.substr(0, slash + 1));
}

std::string ProgramFolder() {
    std::vector<char> buffer(4096);
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    // readlink cuts a long path without saying so, so a completely filled buffer counts as
    // failure.
    if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size()) return "./";
    return FolderOf(std::string_view(buffer.data(), static_cast<std::size_t>(length)));
}

bool PathExists(const std::string& path) {
    struct stat info {};
    return !path.empty() && stat(path.c_str(), &info) == 0;
}

std::filesystem::path FollowLinks(const std::filesystem::path& name) {
    namespace fs = std::filesystem;
    // As the kernel does: a chain longer than this goes round.
    constexpr int kMostLinks = 40;
    std::error_code error;
    fs::path at = name;
    for (int followed = 0; followed < kMostLinks; ++followed) {
        if (!fs::is_symlink(fs::symlink_status(at, error))) {
            if (followed == 0) return name;
            // The weak form accepts a last target that doesn't exist yet.
            const fs::path real = fs::weakly_canonical(at, error);
            return error ? at : real;
        }
        const fs::path target = fs::read_symlink(at, error);
        if (error) return name;
        // A relative target counts from the link's own folder: /a/b pointing to ../c becomes
        // /a/../c.
        at = target.is_absolute() ? target : at.parent_path() / target;
    }
    return name;
}

}  // namespace bm
