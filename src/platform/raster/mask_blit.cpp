/*
 * Stretches a source rectangle into a temporary surface and copies that, leaving out the
 * transparent colour. The mask comes from the stretched pixels, so the two match one for one, and
 * nearest-neighbour stretching blends no new shades that an exact match would miss.
 */
#include "platform/raster/mask_blit.h"

#include <cmath>

#include "platform/raster/mask.h"
#include "platform/raster/raster.h"

namespace bm {
namespace {

// nearbyint follows the default rounding mode, which rounds halves to the even neighbour.
int ScaledSize(int size, float scale) {
    return static_cast<int>(std::nearbyint(static_cast<double>(size) * static_cast<double>(scale)));
}

}  // namespace

void MaskBlit(Surface& dst, const Surface& src, int left, int top, int right, int bottom, int x,
              int y, std::int64_t transparent, float scaleX, float scaleY) {
    // Resolved before the range test below, which would take -1 for no transparent colour.
    if (transparent == kCornerColor) transparent = src.Pixel(0, 0);
    const int width = right - left;
    const int height = bottom - top;
    const int targetWidth = ScaledSize(width, scaleX);
    const int targetHeight = ScaledSize(height, scaleY);
    if (targetWidth <= 0 || targetHeight <= 0) return;

    Surface stretched(targetWidth, targetHeight);
    StretchBlt(stretched, 0, 0, targetWidth, targetHeight, src, left, top, width, height);
    // Any other negative value, or one above 24 bits, copies every pixel.
    if (transparent < 0 || transparent > 0xFFFFFF) {
        BitBlt(dst, x, y, targetWidth, targetHeight, stretched, 0, 0);
        return;
    }
    DrawMasked(dst, x, y, stretched, Mask(stretched, static_cast<Color>(transparent)));
}

}  // namespace bm
