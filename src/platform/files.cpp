/*
 * Finds the running program's folder through Linux's /proc and tests whether a path exists.
 */
#include "platform/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace bm {

std::string FolderOf(std::string_view executablePath) {
    const std::size_t slash = executablePath.rfind('/');
    if (slash == std::string_view::npos) return "./";
    // Keeps the slash, so "/run" gives "/".
    return std::string(executablePath.substr(0, slash + 1));
}

std::string ProgramFolder() {
    std::vector<char> buffer(4096);
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    // readlink cuts a long path short without an error, so a result that fills the buffer counts
    // as failure.
    if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size()) return "./";
    return FolderOf(std::string_view(buffer.data(), static_cast<std::size_t>(length)));
}

bool PathExists(const std::string& path) {
    struct stat info {};
    return !path.empty() && stat(path.c_str(), &info) == 0;
}

}  // namespace bm
