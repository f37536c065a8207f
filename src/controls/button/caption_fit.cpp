/*
 * Turns a wanted caption width in pixels into a font size. The target width is settled first, a
 * starting size is derived from it, and the search then moves one point at a time, measuring
 * through the callback.
 */
#include "controls/button/caption_fit.h"

#include <algorithm>

namespace bm {
namespace {

// Twentieths of a point that one pixel spans at 96 dots per inch.
constexpr int kTwipsPerPixel = 15;

}  // namespace

int CaptionTargetWidth(std::int32_t capSize, int surfaceHeight) {
    int c = capSize;
    if (c == 0) c = static_cast<int>(0.9 * surfaceHeight);
    return std::max(c, 10);
}

int StartingPoints(int targetWidth) {
    // The product is taken in 64 bits so that it cannot overflow; 32 pixels give 32 * 15 / 20 = 24
    // points.
    return std::max(static_cast<int>(std::int64_t{targetWidth} * kTwipsPerPixel / 20), 8);
}

int FitFontSize(int targetWidth, const std::function<int(int points)>& widthAt) {
    int size = StartingPoints(targetWidth);
    int decreases = 0;
    int increases = 0;
    for (int pass = 1;; ++pass) {
        const int width = widthAt(size);
        if (width == targetWidth) return size;
        if (width > targetWidth)
            ++decreases;
        else
            ++increases;
        if (decreases >= 3 && increases >= 3) return size;
        const int next = width > targetWidth ? size - 1 : size + 1;
        // Tested before size changes, so the size returned is the one last given to widthAt.
        if (pass == kMaxFitPasses || next < kMinFitPoints) return size;
        size = next;
    }
}

}  // namespace bm
