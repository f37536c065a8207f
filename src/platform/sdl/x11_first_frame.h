#pragma once

#include "platform/raster/surface.h"

struct SDL_Window;

namespace bm {

// Makes the X server paint picture, each pixel as a scale x scale square, into the window the
// moment it is mapped, so that a window shows its first frame as it appears, never an empty
// one. Does nothing outside X11.
void PaintWhenMapped(SDL_Window* window, const Surface& picture, int scale);

// Back to no background: a later exposure keeps what is on the screen until the next present,
// rather than flashing the first frame.
void StopPaintingWhenMapped(SDL_Window* window);

}  // namespace bm
