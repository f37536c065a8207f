#pragma once

#include <cstdint>

#include "platform/raster/indexed_image.h"
#include "platform/raster/surface.h"

namespace bm {

// Turns the w x h image at the top left of strip into a strip of n + 2 frames: frame 0 the
// image itself, frames 1 to n + 1 the image reduced to the 216-colour cube and darkened from
// full brightness down to black in n steps.
void BuildFadeStrip(Surface& strip, std::int32_t w, std::int32_t h, std::int32_t n);

// The two halves of BuildFadeStrip, for keeping a strip small until it is shown: the costly one,
// the w x h image at (x, y) of source reduced to the cube's indices; and drawing frames 1 to
// n + 1 from those indices right of frame 0, which must already be at the strip's top left.
IndexedImage FadeIndices(const Surface& source, std::int32_t x, std::int32_t y, std::int32_t w,
                         std::int32_t h, std::int32_t n);
void DrawFadeFrames(Surface& strip, const IndexedImage& indices, std::int32_t n);

}  // namespace bm
