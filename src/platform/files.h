#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace bm {

// The folder of the running program, always ending with "/" (`AppFolder`).
std::string ProgramFolder();
// The folder part of an executable's path, with a trailing "/" and never a doubled one.
std::string FolderOf(std::string_view executablePath);
// `PathFileExistsA`: whether a file or folder of this name exists.
bool PathExists(const std::string& path);
// The file a name leads to through symbolic links, also when the last link leads
// to no file yet (a save makes it there, and the link stays). The name itself when it is no link,
// or when a link cannot be read or the links go round.
std::filesystem::path FollowLinks(const std::filesystem::path& name);

}  // namespace bm
