/*
 * Creates, resizes and fills images, and cuts a span to the limits of one axis for the drawing
 * code.
 */
#include "platform/raster/surface.h"

#include <algorithm>

namespace bm {

// Negative sizes become 0 before pixels_ is sized from them, which relies on the members'
// declaration order.
Surface::Surface(int width, int height, Color fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

void Surface::Resize(int width, int height) {
    Surface resized(width, height);
    for (int y = 0; y < std::min(height_, resized.height_); ++y) {
        std::copy_n(Row(y), std::min(width_, resized.width_), resized.Row(y));
    }
    *this = std::move(resized);
}

void Surface::Fill(Color color) {
    std::fill(pixels_.begin(), pixels_.end(), color);
}

Span ClipSpan(int start, int length, int limit) {
    // The wider type keeps start + length from overflowing. Start -3, length 10 and limit 5 give
    // start 0, length 5, skipped 3.
    long long first = std::max<long long>(start, 0);
    long long last = std::min<long long>(static_cast<long long>(start) + length, limit);
    if (length <= 0 || last <= first) return {};
    return {static_cast<int>(first), static_cast<int>(last - first),
            static_cast<int>(first - start)};
}

}  // namespace bm
