#pragma once

#include <string>
#include <string_view>

namespace bm {

// The folder of the running program, always ending with "/" (`AppFolder`).
std::string ProgramFolder();
// The folder part of an executable's path, with a trailing "/" and never a doubled one.
std::string FolderOf(std::string_view executablePath);
// `PathFileExistsA`: whether a file or folder of this name exists.
bool PathExists(const std::string& path);

}  // namespace bm
