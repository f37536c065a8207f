#include "platform/raster/mask_blit.h"

#include <climits>
#include <cmath>

#include "platform/raster/mask.h"
#include "platform/raster/raster.h"

namespace bm {
namespace {

// nearbyint follows the default rounding mode, which rounds halves to the even neighbour. Held
// to the sizes a surface can have, whatever the scale (0 for a negative one or NaN).
int ScaledSize(int size, float scale) {
    const double scaled = std::nearbyint(static_cast<double>(size) * static_cast<double>(scale));
    if (!(scaled > 0)) return 0;
    return scaled >= INT_MAX ? INT_MAX : static_cast<int>(scaled);
}

}  // namespace

void MaskBlit(Surface& dst, const Surface& src, int left, int top, int right, int bottom, int x,
              int y, std::int64_t transparent, float scaleX, float scaleY) {
    if (transparent == kCornerColor) transparent = src.Pixel(0, 0);
    const int width = right - left;
    const int height = bottom - top;
    const int targetWidth = ScaledSize(width, scaleX);
    const int targetHeight = ScaledSize(height, scaleY);
    // Only the part of the stretched picture that lands on dst is made: a large scale or a far
    // position costs no more than the pixels drawn.
    const Span cols = ClipSpan(x, targetWidth, dst.Width());
    const Span rows = ClipSpan(y, targetHeight, dst.Height());
    if (cols.length == 0 || rows.length == 0) return;

    Surface stretched(cols.length, rows.length);
    StretchBlt(stretched, -cols.skipped, -rows.skipped, targetWidth, targetHeight, src, left, top,
               width, height);
    if (transparent < 0 || transparent > 0xFFFFFF) {
        BitBlt(dst, cols.start, rows.start, cols.length, rows.length, stretched, 0, 0);
        return;
    }
    DrawMasked(dst, cols.start, rows.start, stretched,
               Mask(stretched, static_cast<Color>(transparent)));
}

}  // namespace bm
