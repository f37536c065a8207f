#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/raster/surface.h"

namespace bm {

using Palette = std::array<Color, 256>;

// An 8-bit image: each pixel is an index into a 256-colour palette. Built once from a 32-bit
// image and then drawn with any palette, so all drawings share exactly the same indices.
class IndexedImage {
  public:
    // Each pixel of the w x h block at (x, y) of source becomes the index of the palette colour
    // nearest to it (squared distance over the three channels; the lowest index on a tie).
    IndexedImage(const Surface& source, int x, int y, int w, int h, const Palette& palette);

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::uint8_t IndexAt(int x, int y) const;

    // Draws the image unscaled at (x, y) of dst, each index looked up in palette.
    void Draw(Surface& dst, int x, int y, const Palette& palette) const;

  private:
    int width_;
    int height_;
    std::vector<std::uint8_t> indices_;
};

}  // namespace bm
