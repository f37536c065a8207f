#pragma once

#include <cstdint>

#include "platform/raster/surface.h"

namespace bm {

// Passed as the transparent colour: use the colour of the source's pixel (0, 0).
inline constexpr std::int64_t kCornerColor = -1;

// Scaled copy of the source rectangle [left, right) x [top, bottom) to (x, y) of dst, leaving
// dst untouched wherever the stretched source has the transparent colour. The target size is
// the source size times the scale, rounded half to even (47 x 0.5 gives 24).
void MaskBlit(Surface& dst, const Surface& src, int left, int top, int right, int bottom, int x,
              int y, std::int64_t transparent, float scaleX, float scaleY);

}  // namespace bm
