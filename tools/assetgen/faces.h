#pragma once

#include <cairo.h>

namespace bm::assetgen {

inline constexpr int kFaceCharacters = 4;   // girl, man with sunglasses, man in a hat, boy
inline constexpr int kFaceExpressions = 4;  // neutral, smiling, sad, surprised

// Draws one face into the square (x, y, size, size), on whatever lies beneath.
void DrawFace(cairo_t* cr, int character, int expression, double x, double y, double size);

}  // namespace bm::assetgen
