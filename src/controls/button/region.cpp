/*
 * Keeps a window shape as a list of rectangles with one bounding box, and makes such shapes from
 * rounded corners or from a region data block. Rectangles enter through Add, which drops empty
 * ones and widens the box, so a point can be rejected by the box before the list is searched.
 * Overlapping rectangles are kept as they are, not merged.
 */
#include "controls/button/region.h"

#include <algorithm>
#include <cmath>

namespace bm {
namespace {

// Put together byte by byte, so the host's byte order and alignment do not matter. The caller must
// make sure that four bytes exist from `at` on.
std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::int32_t ReadI32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::int32_t>(ReadU32(bytes, at));
}

// How far the corner ellipse cuts into the row whose pixel centres lie at y + 0.5.
int CornerInset(int y, int height, double rx, double ry) {
    const double centre = std::min(y + 0.5, height - (y + 0.5));  // distance from the nearer edge
    if (centre >= ry) return 0;
    // With rx = ry = 5, row 0 has centre 0.5, dy 0.9 and inset 2.82, so ceil(2.32) = 3 pixels are
    // cut from each end of the row.
    const double dy = (ry - centre) / ry;
    const double inset = rx * (1.0 - std::sqrt(1.0 - dy * dy));
    // A pixel is inside when its centre is inside the ellipse.
    return static_cast<int>(std::ceil(inset - 0.5));
}

}  // namespace

Region Region::RoundRect(int width, int height, int ellipseWidth, int ellipseHeight) {
    Region region;
    if (width <= 0 || height <= 0) return region;
    // Limiting the ellipse to the window's size keeps opposite corners from cutting into each
    // other.
    const double rx = std::clamp(ellipseWidth, 0, width) / 2.0;
    const double ry = std::clamp(ellipseHeight, 0, height) / 2.0;
    if (rx <= 0 || ry <= 0) return Rect({0, 0, width, height});
    for (int y = 0; y < height; ++y) {
        const int inset = CornerInset(y, height, rx, ry);
        region.Add({inset, y, width - inset, y + 1});
    }
    return region;
}

Region Region::Rect(RegionRect rect) {
    Region region;
    region.Add(rect);
    return region;
}

void Region::Unite(const Region& other) {
    for (const RegionRect& rect : other.rects_) Add(rect);
}

bool Region::Contains(int x, int y) const {
    // The box of a region without rectangles is empty, so such a region contains no point.
    if (!bounds_.Contains(x, y)) return false;
    return std::any_of(rects_.begin(), rects_.end(),
                       [x, y](const RegionRect& r) { return r.Contains(x, y); });
}

void Region::Add(RegionRect rect) {
    if (rect.Empty()) return;
    // The first rectangle replaces the box; merging it with the initial zero box would stretch the
    // bounds to (0, 0).
    if (rects_.empty()) {
        bounds_ = rect;
    } else {
        bounds_ = {std::min(bounds_.left, rect.left), std::min(bounds_.top, rect.top),
                   std::max(bounds_.right, rect.right), std::max(bounds_.bottom, rect.bottom)};
    }
    rects_.push_back(rect);
}

std::uint32_t RegionRectCount(std::span<const std::uint8_t> block) {
    return ReadU32(block, kRegionCountOffset);
}

std::optional<Region> ExtCreateRegion(std::span<const std::uint8_t> block) {
    if (block.size() < kRegionHeaderSize) return std::nullopt;
    if (ReadU32(block, 0) != kRegionHeaderSize || ReadU32(block, 4) != 1) return std::nullopt;
    const std::uint64_t count = RegionRectCount(block);
    // The 64-bit product cannot wrap, so a huge count cannot pass as a small one, and the size
    // test above keeps the subtraction from going below zero.
    if (count * kRegionRectSize > block.size() - kRegionHeaderSize) return std::nullopt;
    Region region;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = kRegionHeaderSize + i * kRegionRectSize;
        const RegionRect rect{ReadI32(block, at), ReadI32(block, at + 4), ReadI32(block, at + 8),
                              ReadI32(block, at + 12)};
        // Only reversed edges make the block invalid; a rectangle of zero width or height passes
        // and is dropped by Add.
        if (rect.right < rect.left || rect.bottom < rect.top) return std::nullopt;
        region.Add(rect);
    }
    return region;
}

}  // namespace bm
