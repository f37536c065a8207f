#pragma once

#include "platform/raster/surface.h"

namespace bm {

// The marks that tell the blocks apart without their colours: each block carries its value as
// digits (1 to 10) in its top-left corner, white with a dark outline so that they read on every
// colour. Drawn into a block sheet before its break strips are built, so every look carries them.
// Inside the keyboard's focus frame, which runs along the cell's border.
inline constexpr int kMarkLeft = 7;
inline constexpr int kMarkTop = 6;
// The pressed look is pushed this far into the board; its mark goes with it.
inline constexpr int kPressedPush = 2;

// Draws value v's mark into every look of the sheet's column v, for v of 1 to 10.
void DrawBlockMarks(Surface& sheet);

}  // namespace bm
