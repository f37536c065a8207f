/*
 * Checks scaled copying with one transparent colour. Each test blits a small source onto a target
 * filled with kTarget, a colour the sources do not contain, so a pixel still holding it was not
 * drawn. The tests then count or probe pixels for size, transparency, clipping and the limits of
 * the source rectangle.
 */
#include "platform/raster/mask_blit.h"

#include <gtest/gtest.h>

namespace bm {
namespace {

constexpr Color kTarget = 0x202020;

// A 47 x 47 glyph-like source: black background, a white square with a grey ring.
Surface Glyph() {
    Surface s(47, 47);
    for (int y = 10; y < 37; ++y)
        for (int x = 10; x < 37; ++x) {
            // The square covers 10 to 36 inclusive, and its outermost pixels form the ring.
            const bool ring = x == 10 || y == 10 || x == 36 || y == 36;
            s.SetPixel(x, y, ring ? Rgb(102, 102, 102) : kWhite);
        }
    return s;
}

int CountNot(const Surface& s, Color color) {
    int count = 0;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) count += s.Pixel(x, y) != color ? 1 : 0;
    return count;
}

TEST(MaskBlit, ScaledSizeRoundsHalfToEven) {
    const struct {
        float scale;
        int size;
    } cases[] = {{0.5f, 24}, {2.0f, 94}, {1.0f, 47}};
    for (const auto& c : cases) {
        Surface dst(200, 200, kTarget);
        MaskBlit(dst, Surface(47, 47, kWhite), 0, 0, 47, 47, 0, 0, kBlack, c.scale, c.scale);
        EXPECT_EQ(CountNot(dst, kTarget), c.size * c.size) << c.scale;
        EXPECT_EQ(dst.Pixel(c.size - 1, c.size - 1), kWhite);
        EXPECT_EQ(dst.Pixel(c.size, 0), kTarget);
    }
}

TEST(MaskBlit, NeverDrawsATransparentPixel) {
    for (float scale : {0.5f, 1.0f, 2.0f}) {
        Surface dst(120, 120, kTarget);
        // The glyph's corner is black background, so with kCornerColor no black may reach the
        // target at any scale.
        MaskBlit(dst, Glyph(), 0, 0, 47, 47, 5, 5, kCornerColor, scale, scale);
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 120; ++x) ASSERT_NE(dst.Pixel(x, y), kBlack) << x << "," << y;
        EXPECT_EQ(dst.Pixel(5, 5), kTarget) << "the corner's colour is transparent";
        const int inner = static_cast<int>(23 * scale) + 5;
        EXPECT_EQ(dst.Pixel(inner, inner), kWhite);
    }
}

TEST(MaskBlit, ClipsAtTheTargetEdges) {
    Surface dst(50, 50, kTarget);
    // The doubled glyph is 94 x 94 and overhangs the left, right and bottom edges. A target pixel
    // maps back to ((x + 30) / 2, (y - 20) / 2), so (16, 49) shows source (23, 14).
    MaskBlit(dst, Glyph(), 0, 0, 47, 47, -30, 20, kBlack, 2.0f, 2.0f);
    // Glyph pixel (23, 23) lands at (-30 + 46, 20 + 46) once doubled.
    EXPECT_EQ(dst.Pixel(16, 49), kWhite);
    EXPECT_EQ(dst.Pixel(0, 41), Rgb(102, 102, 102)) << "the top ring of the glyph: source (15, 10)";
    EXPECT_EQ(dst.Pixel(0, 39), kTarget) << "source (15, 9) is background";
    EXPECT_EQ(dst.Pixel(0, 0), kTarget);
}

TEST(MaskBlit, CopiesOnlyTheSourceRectangle) {
    Surface sheet(96, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 48; x < 96; ++x) sheet.SetPixel(x, y, kWhite);
    Surface dst(48, 48, kTarget);
    // The rectangle is given by its edges, with right and bottom excluded: 95 - 48 = 47 columns.
    // Source column 95 and row 47 are white too, so copying one too many would raise the count.
    MaskBlit(dst, sheet, 48, 0, 95, 47, 0, 0, kBlack, 1.0f, 1.0f);
    EXPECT_EQ(CountNot(dst, kTarget), 47 * 47);
    EXPECT_EQ(dst.Pixel(47, 47), kTarget);
}

}  // namespace
}  // namespace bm
