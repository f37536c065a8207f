/*
 * Records which pixels of a surface have the transparent colour, and copies only the others. The
 * colour has to match exactly, over the whole 32-bit value; a near shade counts as opaque.
 */
#include "platform/raster/mask.h"

namespace bm {

Mask::Mask(const Surface& source, Color transparent)
    : width_(source.Width()),
      height_(source.Height()),
      bits_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
    std::size_t index = 0;
    for (int y = 0; y < height_; ++y) {
        const std::uint32_t* row = source.Row(y);
        for (int x = 0; x < width_; ++x) bits_[index++] = row[x] == transparent ? 1 : 0;
    }
}

bool Mask::IsTransparent(int x, int y) const {
    // Coordinates outside the mask count as opaque, so the part of a source that reaches beyond a
    // smaller mask is drawn.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    return bits_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                 static_cast<std::size_t>(x)] != 0;
}

void DrawMasked(Surface& dst, int x, int y, const Surface& src, const Mask& mask) {
    const Span cols = ClipSpan(x, src.Width(), dst.Width());
    const Span rows = ClipSpan(y, src.Height(), dst.Height());
    for (int j = 0; j < rows.length; ++j) {
        const int srcY = rows.skipped + j;
        const std::uint32_t* in = src.Row(srcY);
        std::uint32_t* out = dst.Row(rows.start + j) + cols.start;
        for (int i = 0; i < cols.length; ++i) {
            const int srcX = cols.skipped + i;
            // The mask is read at source coordinates: with x = -2, target column 0 tests and
            // copies source column 2.
            if (!mask.IsTransparent(srcX, srcY)) out[i] = in[srcX];
        }
    }
}

}  // namespace bm
