#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "controls/button/region.h"

namespace bm {

// The most rectangles handed to the region-building call at once.
inline constexpr std::uint32_t kRegionPieceRects = 1024;

using RegionBuilder = std::function<std::optional<Region>(std::span<const std::uint8_t>)>;

// Builds the region of a rectangle-list block. Blocks of more than 1024 rectangles are built in
// pieces of at most 1024 and united; a piece that fails to build is left out. No region when the
// block is shorter than its header or than the rectangles it announces, or when a block of at most
// 1024 rectangles is invalid. `build` is the region-building call (replaceable to watch the
// pieces).
std::optional<Region> BuildRegionFromData(std::span<const std::uint8_t> bytes,
                                          const RegionBuilder& build = ExtCreateRegion);

}  // namespace bm
