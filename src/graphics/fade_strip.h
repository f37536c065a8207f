#pragma once

#include <cstdint>

#include "platform/raster/surface.h"

namespace bm {

// Turns the w x h image at the top left of strip into a strip of n + 2 frames: frame 0 the
// image itself, frames 1 to n + 1 the image reduced to the 216-colour cube and darkened from
// full brightness down to black in n steps.
void BuildFadeStrip(Surface& strip, std::int32_t w, std::int32_t h, std::int32_t n);

}  // namespace bm
