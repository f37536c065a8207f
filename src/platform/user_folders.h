#pragma once

#include <optional>
#include <string>

namespace bm {

// What the operating system says about the player's folders; the records location is decided
// from these answers (app/records_location.h).

// Whether the player may create files in `folder` (write and search rights, checked against the
// effective user, as an open() would be).
bool IsWritableFolder(const std::string& folder);
// An environment variable's value, or nothing when it is not set.
std::optional<std::string> EnvironmentValue(const char* name);
// The home folder the password database names for the effective user; empty when it names none.
std::string PasswordDatabaseHome();
// Creates `folder` and each missing parent with mode 0700 (folders that exist keep their mode).
// False, with the reason in `why`, when `folder` is not a folder afterwards.
bool MakePrivateFolders(const std::string& folder, std::string& why);

}  // namespace bm
