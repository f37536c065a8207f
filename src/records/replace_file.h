#pragma once

#include <filesystem>
#include <string_view>

#include "util/file_ops.h"

namespace bm {

// Replaces `file` by `bytes`: writes a temporary file in the same folder, flushes it to disk and
// renames it over `file`. On any failure the temporary file is removed, `file` is left exactly as
// it was, and the result is false.
bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes, FileOps& ops);

}  // namespace bm
