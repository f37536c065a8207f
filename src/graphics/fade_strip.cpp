#include "graphics/fade_strip.h"

#include "platform/raster/indexed_image.h"
#include "util/numbers.h"

namespace bm {
namespace {

constexpr int kCubeLevels = 6;
constexpr int kCubeStep = 51;  // the levels are 0, 51, ... 255

// The 216-colour cube darkened by k / n; entry 36 b + 6 g + r, entries 216 to 255 black.
Palette FadePalette(int k, int n) {
    Palette palette{};
    auto level = [k, n](int step) {
        return static_cast<int>(RoundHalfEven(static_cast<double>(kCubeStep * step * k) / n));
    };
    for (int b = 0; b < kCubeLevels; ++b) {
        for (int g = 0; g < kCubeLevels; ++g) {
            for (int r = 0; r < kCubeLevels; ++r)
                palette[36 * b + 6 * g + r] = Rgb(level(r), level(g), level(b));
        }
    }
    return palette;
}

}  // namespace

void BuildFadeStrip(Surface& strip, std::int32_t w, std::int32_t h, std::int32_t n) {
    DrawFadeFrames(strip, FadeIndices(strip, 0, 0, w, h, n), n);
}

IndexedImage FadeIndices(const Surface& source, std::int32_t x, std::int32_t y, std::int32_t w,
                         std::int32_t h, std::int32_t n) {
    // One index image per strip: every frame shares its pixel indices, only the palette changes.
    return IndexedImage(source, x, y, w, h, FadePalette(n, n));
}

void DrawFadeFrames(Surface& strip, const IndexedImage& indices, std::int32_t n) {
    const int w = indices.Width();
    strip.Resize((n + 2) * w, indices.Height());
    for (int k = 0; k <= n; ++k) indices.Draw(strip, (n - k + 1) * w, 0, FadePalette(k, n));
}

}  // namespace bm
