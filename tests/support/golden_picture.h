#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/raster/surface.h"

namespace bm {

// Compares a drawn picture with <folder>/<name>.png. After a deliberate change to the drawing,
// run the test with BM_UPDATE_GOLDEN=1: the stored picture is rewritten instead and `rewrote`
// set; look at every rewritten picture before committing it. Returns what differs, empty when
// the pictures are equal; on a difference the drawn picture is left as <name>.actual.png beside
// the stored one.
std::string MatchGolden(const Surface& actual, const std::filesystem::path& folder,
                        std::string_view name, bool& rewrote);

}  // namespace bm
