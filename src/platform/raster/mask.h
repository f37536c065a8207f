#pragma once

#include <cstdint>
#include <vector>

#include "platform/raster/surface.h"

namespace bm {

// A 1-bit image: a pixel is set where the source has the transparent colour.
class Mask {
  public:
    Mask(const Surface& source, Color transparent);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsTransparent(int x, int y) const;

  private:
    int width_;
    int height_;
    std::vector<std::uint8_t> bits_;
};

// Draws src at (x, y) of dst, leaving dst untouched where the mask is set. Clipped at every edge.
void DrawMasked(Surface& dst, int x, int y, const Surface& src, const Mask& mask);

}  // namespace bm
