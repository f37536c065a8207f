/*
 * Checks that an image reduced to palette indices picks the nearest colour and can later be drawn
 * with a different palette. A source surface and one palette fix the indices; Draw then looks them
 * up in the palette it is given.
 */
#include "platform/raster/indexed_image.h"

#include <gtest/gtest.h>

#include "util/numbers.h"

namespace bm {
namespace {

// The 216-colour cube darkened by k / n, entries 216 to 255 black.
Palette Cube(int k, int n) {
    // Value-initialising leaves entries 216 to 255 black, since the loops stop at 36 * 5 + 6 * 5 +
    // 5 = 215.
    Palette palette{};
    for (int b = 0; b < 6; ++b)
        for (int g = 0; g < 6; ++g)
            for (int r = 0; r < 6; ++r) {
                auto level = [&](int c) {
                    // 51.0 keeps the whole product in floating point, so halves survive until the
                    // rounding.
                    return static_cast<int>(RoundHalfEven(51.0 * c * k / n));
                };
                palette[36 * b + 6 * g + r] = Rgb(level(r), level(g), level(b));
            }
    return palette;
}

TEST(IndexedImage, MapsToTheNearestPaletteColourAndDrawsWithAnyPalette) {
    Surface src(2, 1);
    src.SetPixel(0, 0, Rgb(130, 25, 26));
    src.SetPixel(1, 0, Rgb(255, 255, 255));
    const IndexedImage image(src, 0, 0, 2, 1, Cube(10, 10));
    // Red 130 is nearer 153 than 102, green 25 nearer 0 and blue 26 nearer 51, hence levels 3, 0
    // and 1.
    EXPECT_EQ(image.IndexAt(0, 0), 36 * 1 + 6 * 0 + 3);
    EXPECT_EQ(image.IndexAt(1, 0), 215);

    Surface dst(3, 1, kWhite);
    image.Draw(dst, 0, 0, Cube(10, 10));
    EXPECT_EQ(dst.Pixel(0, 0), Rgb(153, 0, 51));
    image.Draw(dst, 0, 0, Cube(5, 10));
    EXPECT_EQ(dst.Pixel(0, 0), Rgb(76, 0, 26)) << "76.5 and 25.5 round to even";
    EXPECT_EQ(dst.Pixel(2, 0), kWhite);
    image.Draw(dst, 0, 0, Cube(0, 10));
    EXPECT_EQ(dst.Pixel(1, 0), kBlack);
}

TEST(IndexedImage, TiesGoToTheLowestIndexAndTheDrawIsClipped) {
    Palette palette{};  // all black but two entries
    palette[3] = Rgb(100, 0, 0);
    palette[7] = Rgb(100, 0, 0);
    Surface src(1, 1, Rgb(90, 0, 0));
    const IndexedImage image(src, 0, 0, 1, 1, palette);
    EXPECT_EQ(image.IndexAt(0, 0), 3);

    Surface dst(1, 1);
    // The single column lands at x = -1, so nothing is visible.
    image.Draw(dst, -1, 0, palette);
    EXPECT_EQ(dst.Pixel(0, 0), kBlack);
}

}  // namespace
}  // namespace bm
