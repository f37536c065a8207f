/*
 * Copies, stretches and fills blocks of pixels, draws lines and finds where two rows differ. The
 * block operations first clip the target with ClipSpan and then write through bare row pointers,
 * so those spans are their only bounds check. What was cut off at the start is also skipped in the
 * source, which keeps a partly visible picture in place.
 */
#include "platform/raster/raster.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace bm {
namespace {

// One row of a block copy; the switch stays outside the pixel loop so that each loop vectorises.
void CombineRow(std::uint32_t* out, const std::uint32_t* in, int count, RasterOp op) {
    switch (op) {
        case RasterOp::SrcCopy:
            std::copy_n(in, count, out);
            return;
        case RasterOp::SrcAnd:
            for (int i = 0; i < count; ++i) out[i] &= in[i];
            return;
        case RasterOp::SrcInvert:
            for (int i = 0; i < count; ++i) out[i] ^= in[i];
            return;
        case RasterOp::NotSrcCopy:
            // The mask keeps the unused top byte zero: 0x0000FF becomes 0xFFFF00, not 0xFFFFFF00.
            for (int i = 0; i < count; ++i) out[i] = ~in[i] & 0xFFFFFF;
            return;
    }
}

// The single-pixel form of CombineRow, used where the source may be left; both must give the same
// results.
Color Combine(Color target, Color source, RasterOp op) {
    switch (op) {
        case RasterOp::SrcCopy:
            return source;
        case RasterOp::SrcAnd:
            return target & source;
        case RasterOp::SrcInvert:
            return target ^ source;
        case RasterOp::NotSrcCopy:
            return ~source & 0xFFFFFF;
    }
    return source;
}

}  // namespace

void BitBlt(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy,
            RasterOp op) {
    const Span cols = ClipSpan(dx, w, dst.Width());
    const Span rows = ClipSpan(dy, h, dst.Height());
    const int srcX = sx + cols.skipped;
    // Columns are checked once for the whole block, rows one by one, so only rows that leave the
    // source take the slower path through Pixel. Black read there clears the target under SrcAnd,
    // leaves it under SrcInvert and gives white under NotSrcCopy.
    const bool rowsInsideSource = srcX >= 0 && srcX + cols.length <= src.Width();
    for (int j = 0; j < rows.length; ++j) {
        const int srcY = sy + rows.skipped + j;
        std::uint32_t* out = dst.Row(rows.start + j) + cols.start;
        if (rowsInsideSource && srcY >= 0 && srcY < src.Height()) {
            CombineRow(out, src.Row(srcY) + srcX, cols.length, op);
        } else {
            for (int i = 0; i < cols.length; ++i)
                out[i] = Combine(out[i], src.Pixel(srcX + i, srcY), op);
        }
    }
}

void StretchBlt(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy,
                int sw, int sh) {
    // Empty or negative sizes draw nothing, which also rules out a division by zero below.
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    const Span cols = ClipSpan(dx, dw, dst.Width());
    const Span rows = ClipSpan(dy, dh, dst.Height());
    // Worked in 64 bits, as the product can exceed an int. Shrinking 4 pixels to 2 picks source
    // pixels 1 and 3; stretching 2 to 4 picks 0, 0, 1, 1.
    auto sourceOf = [](int i, int from, int to) {
        return static_cast<int>((2LL * i + 1) * from / (2LL * to));
    };
    // The source columns are the same for every row, so they are worked out once.
    std::vector<int> srcXs(static_cast<std::size_t>(cols.length));
    for (int i = 0; i < cols.length; ++i) srcXs[i] = sx + sourceOf(cols.skipped + i, sw, dw);
    for (int j = 0; j < rows.length; ++j) {
        const int srcY = sy + sourceOf(rows.skipped + j, sh, dh);
        std::uint32_t* out = dst.Row(rows.start + j) + cols.start;
        for (int i = 0; i < cols.length; ++i) out[i] = src.Pixel(srcXs[i], srcY);
    }
}

void FillBox(Surface& dst, int x, int y, int w, int h, Color color) {
    const Span cols = ClipSpan(x, w, dst.Width());
    const Span rows = ClipSpan(y, h, dst.Height());
    for (int j = 0; j < rows.length; ++j) {
        std::fill_n(dst.Row(rows.start + j) + cols.start, cols.length, color);
    }
}

// Bresenham's algorithm, with height held negative so one error term serves both axes. From (0, 0)
// to (3, 1) it draws (0, 0), (1, 0) and (2, 1); equal end points draw nothing.
void DrawLine(Surface& dst, int x0, int y0, int x1, int y1, Color color) {
    const int width = std::abs(x1 - x0);
    const int height = -std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1;
    const int stepY = y0 < y1 ? 1 : -1;
    int error = width + height;
    while (x0 != x1 || y0 != y1) {
        dst.SetPixel(x0, y0, color);
        const int twice = 2 * error;
        if (twice >= height) {
            error += height;
            x0 += stepX;
        }
        if (twice <= width) {
            error += width;
            y0 += stepY;
        }
    }
}

namespace {

constexpr int kCompareBlock = 16;

// Whether a block of pixels is the same in both rows; a loop of known length, so the compiler
// compares the block in a few vector steps.
bool SameBlock(const std::uint32_t* now, const std::uint32_t* was) {
    std::uint32_t differ = 0;
    for (int i = 0; i < kCompareBlock; ++i) differ |= now[i] ^ was[i];
    return differ == 0;
}

}  // namespace

ChangedSpan FindChange(const std::uint32_t* now, const std::uint32_t* was, int width) {
    // Past this test at least one pixel differs, which is what stops the unbounded scans below.
    if (width <= 0 ||
        std::memcmp(now, was, static_cast<std::size_t>(width) * sizeof(std::uint32_t)) == 0)
        return {};
    int first = 0;
    while (first + kCompareBlock <= width && SameBlock(now + first, was + first))
        first += kCompareBlock;
    while (now[first] == was[first]) ++first;
    int last = width;
    // Blocks are dropped only while they lie wholly after first, so the differing pixel there is
    // never skipped. With width 40 and only pixel 20 different, last goes from 40 to 24, then to
    // 21, giving {20, 21}.
    while (last - kCompareBlock > first &&
           SameBlock(now + last - kCompareBlock, was + last - kCompareBlock))
        last -= kCompareBlock;
    while (now[last - 1] == was[last - 1]) --last;
    return {first, last};
}

}  // namespace bm
