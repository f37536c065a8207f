/*
 * Builds region data byte by byte for the region, shape and property tests, with a header of eight
 * 32-bit words followed by four words per rectangle.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "controls/button/region.h"

namespace bm::button_test {

inline void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    // Lowest byte first, whatever the machine's own byte order: 32 becomes 32, 0, 0, 0.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

inline void PutRect(std::vector<std::uint8_t>& out, const RegionRect& r) {
    for (std::int32_t v : {r.left, r.top, r.right, r.bottom})
        PutU32(out, static_cast<std::uint32_t>(v));
}

// Region data in the rectangle-list format, written here independently of the reader.
inline std::vector<std::uint8_t> RegionBlock(const std::vector<RegionRect>& rects,
                                             std::uint32_t headerSize = 32,
                                             std::uint32_t kind = 1) {
    std::vector<std::uint8_t> out;
    // headerSize and kind only change the words written; the layout stays the same, so a test can
    // make a header that contradicts its block. Two rectangles give 32 + 2 * 16 = 64 bytes.
    PutU32(out, headerSize);
    PutU32(out, kind);
    PutU32(out, static_cast<std::uint32_t>(rects.size()));
    PutU32(out, static_cast<std::uint32_t>(rects.size() * 16));
    RegionRect bounds;
    for (const RegionRect& r : rects) {
        // Only the right and bottom grow; left and top keep their initial values.
        bounds.right = std::max(bounds.right, r.right);
        bounds.bottom = std::max(bounds.bottom, r.bottom);
    }
    PutRect(out, bounds);
    for (const RegionRect& r : rects) PutRect(out, r);
    return out;
}

// n one-pixel rectangles side by side along the top row: x = 0 .. n-1.
inline std::vector<RegionRect> PixelRow(int n) {
    std::vector<RegionRect> rects;
    for (int i = 0; i < n; ++i) rects.push_back({i, 0, i + 1, 1});
    return rects;
}

}  // namespace bm::button_test
