#pragma once

#include <cstdint>

#include "platform/raster/surface.h"

namespace bm {

// How a block copy combines each source pixel s with the target pixel d.
enum class RasterOp {
    SrcCopy,     // d = s
    SrcAnd,      // d = d AND s
    SrcInvert,   // d = d XOR s
    NotSrcCopy,  // d = NOT s
};

// Copies a w x h block from (sx, sy) of src to (dx, dy) of dst. The target is clipped at every
// edge; source pixels outside src read as black.
void BitBlt(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy,
            RasterOp op = RasterOp::SrcCopy);

// Nearest-neighbour stretched copy of the sw x sh block at (sx, sy) onto the dw x dh block at
// (dx, dy). Target pixel i takes source pixel floor((2i + 1) * sw / (2 * dw)), the source pixel
// under the centre of the target pixel; so every target pixel has exactly one source pixel, and a
// pixel merged from transparent sources (all of one colour) keeps that colour.
void StretchBlt(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy,
                int sw, int sh);

void FillBox(Surface& dst, int x, int y, int w, int h, Color color);

// Where two rows of `width` pixels differ: from the first differing pixel to just after the last;
// empty (first == last) when they are equal. Equal stretches are skipped a block of pixels at a
// time: a redraw compares every row it might have changed, and most have not.
struct ChangedSpan {
    int first = 0;
    int last = 0;
    bool Empty() const { return first >= last; }
};
ChangedSpan FindChange(const std::uint32_t* now, const std::uint32_t* was, int width);

// A straight line from (x0, y0) towards (x1, y1); the end point itself is not drawn.
void DrawLine(Surface& dst, int x0, int y0, int x1, int y1, Color color);

}  // namespace bm
