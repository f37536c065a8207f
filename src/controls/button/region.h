#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace bm {

// A rectangle of a region: pixels from left up to, not including, right; likewise top to bottom.
struct RegionRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    bool Empty() const { return right <= left || bottom <= top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool operator==(const RegionRect&) const = default;
};

// A window shape: the union of rectangles, in coordinates relative to the window's top left.
class Region {
  public:
    Region() = default;  // empty: no pixel

    // The rectangle (0, 0)-(width, height) whose corners are cut by an ellipse of the given size.
    static Region RoundRect(int width, int height, int ellipseWidth, int ellipseHeight);
    static Region Rect(RegionRect rect);

    // Adds the other region's pixels (a union).
    void Unite(const Region& other);
    void Add(RegionRect rect);

    bool Contains(int x, int y) const;
    bool Empty() const { return rects_.empty(); }
    const std::vector<RegionRect>& Rects() const { return rects_; }

  private:
    std::vector<RegionRect> rects_;  // never holds an empty rectangle
    RegionRect bounds_;
};

// The rectangle-list region format, little-endian: a 32-byte header (header size 32, kind 1,
// rectangle count n, list size n x 16, bounding rectangle) followed by n rectangles.
inline constexpr std::size_t kRegionHeaderSize = 32;
inline constexpr std::size_t kRegionRectSize = 16;
inline constexpr std::size_t kRegionCountOffset = 8;

// The rectangle count n of a block's header; the block holds at least the header.
std::uint32_t RegionRectCount(std::span<const std::uint8_t> block);

// Builds a region from a block in the rectangle-list format; no region when the block is invalid
// (wrong header size or kind, fewer bytes than its rectangles need, a rectangle turned inside out).
std::optional<Region> ExtCreateRegion(std::span<const std::uint8_t> block);

}  // namespace bm
