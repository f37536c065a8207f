#pragma once

#include <cairo.h>

namespace bm::assetgen {

inline constexpr int kBlockWidth = 96;
inline constexpr int kBlockHeight = 48;
inline constexpr int kBlockSets = 3;
inline constexpr int kBlockValues = 10;

// Draws block value 1..10 of a set into the cell (0, 0, 96, 48) on a transparent layer.
void DrawBlockArt(cairo_t* cr, int set, int value);

}  // namespace bm::assetgen
