/*
 * Turns a rectangle-list block into one region. A small block goes to the build call whole; a
 * larger one is cut into pieces, each placed behind a copy of the header with its own count, and
 * the regions built from them are united.
 */
#include "controls/button/region_data.h"

#include <algorithm>
#include <vector>

namespace bm {
namespace {

void SetRectCount(std::span<std::uint8_t> header, std::uint32_t count) {
    for (int i = 0; i < 4; ++i) header[kRegionCountOffset + i] = (count >> (8 * i)) & 0xFF;
}

}  // namespace

std::optional<Region> BuildRegionFromData(std::span<const std::uint8_t> bytes,
                                          const RegionBuilder& build) {
    if (bytes.size() < kRegionHeaderSize) return std::nullopt;
    const auto header = bytes.first(kRegionHeaderSize);
    std::uint32_t remaining = RegionRectCount(header);
    // Here the length has been checked for the header only; whether the rectangles fit is left to
    // `build`.
    if (remaining <= kRegionPieceRects) return build(bytes);
    // Reading past the block would take rectangles from memory that is not ours.
    if (std::uint64_t{remaining} * kRegionRectSize > bytes.size() - kRegionHeaderSize) {
        return std::nullopt;
    }

    Region accumulated;
    std::vector<std::uint8_t> work(kRegionHeaderSize + kRegionPieceRects * kRegionRectSize);
    std::copy(header.begin(), header.end(), work.begin());
    std::size_t readAt = kRegionHeaderSize;
    while (remaining > 0) {
        const std::uint32_t k = std::min(remaining, kRegionPieceRects);
        const std::size_t length = k * kRegionRectSize;
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(readAt), length,
                    work.begin() + kRegionHeaderSize);
        // Each piece has to announce its own count: 2500 rectangles go out as 1024, 1024 and 452.
        // The other header fields stay those of the whole block.
        SetRectCount(work, k);
        if (const auto piece = build(std::span(work).first(kRegionHeaderSize + length))) {
            accumulated.Unite(*piece);
        }
        readAt += length;
        remaining -= k;
    }
    return accumulated;
}

}  // namespace bm
