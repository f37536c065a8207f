/*
 * Turns a block of a 32-bit surface into palette indices once, and later turns them back into
 * colours with whatever palette Draw is given. The constructor fills indices_ row by row and
 * IndexAt reads it by the same layout, so the two have to change together.
 */
#include "platform/raster/indexed_image.h"

#include <algorithm>
#include <unordered_map>

namespace bm {
namespace {

int DistanceSquared(Color a, Color b) {
    const int red = RedOf(a) - RedOf(b);
    const int green = GreenOf(a) - GreenOf(b);
    const int blue = BlueOf(a) - BlueOf(b);
    return red * red + green * green + blue * blue;
}

std::uint8_t NearestIndex(Color color, const Palette& palette) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < palette.size(); ++i) {
        if (DistanceSquared(color, palette[i]) < DistanceSquared(color, palette[best])) best = i;
    }
    // A palette has 256 entries, so the index fits in a byte.
    return static_cast<std::uint8_t>(best);
}

}  // namespace

IndexedImage::IndexedImage(const Surface& source, int x, int y, int w, int h,
                           const Palette& palette)
    : width_(std::max(w, 0)),
      height_(std::max(h, 0)),
      indices_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
    // Block art repeats few colours, so each distinct colour is matched only once.
    std::unordered_map<Color, std::uint8_t> nearest;
    std::size_t index = 0;
    for (int j = 0; j < height_; ++j) {
        for (int i = 0; i < width_; ++i) {
            // Pixels outside source read as black, so a block that reaches past its edge still
            // fills every index.
            const Color color = source.Pixel(x + i, y + j);
            // The 0 is a placeholder, inserted only for a new colour; one lookup both finds and
            // reserves the entry.
            auto [found, added] = nearest.try_emplace(color, 0);
            if (added) found->second = NearestIndex(color, palette);
            indices_[index++] = found->second;
        }
    }
}

std::uint8_t IndexedImage::IndexAt(int x, int y) const {
    // Nothing is checked here: x and y must lie inside the image, as Draw's clipping ensures.
    return indices_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                    static_cast<std::size_t>(x)];
}

void IndexedImage::Draw(Surface& dst, int x, int y, const Palette& palette) const {
    const Span cols = ClipSpan(x, width_, dst.Width());
    const Span rows = ClipSpan(y, height_, dst.Height());
    for (int j = 0; j < rows.length; ++j) {
        std::uint32_t* out = dst.Row(rows.start + j) + cols.start;
        for (int i = 0; i < cols.length; ++i) {
            // An image drawn at x = -3 shows its column 3 at target column 0.
            out[i] = palette[IndexAt(cols.skipped + i, rows.skipped + j)];
        }
    }
}

}  // namespace bm
