/*
 * Draws on tiny surfaces and reads single pixels back to fix the exact edges and offsets of the
 * drawing routines. Each test builds its own surfaces, so the tests share no state and can run in
 * any order. A target is usually filled with a colour the operation would not write, which tells
 * an untouched pixel from a drawn one. The change search at the end works on plain rows of 32-bit
 * values instead of surfaces.
 */
#include "platform/raster/raster.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/raster/mask.h"

namespace bm {
namespace {

// A 4 x 3 source whose every pixel is distinct: x + 10 y in red, 0x80 in green.
Surface Numbered() {
    Surface s(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) s.SetPixel(x, y, Rgb(x + 10 * y, 0x80, 0));
    return s;
}

TEST(Surface, ReadsOutsideAreBlackAndWritesOutsideAreDropped) {
    Surface s(2, 2, kWhite);
    s.SetPixel(-1, 0, 0x123456);
    s.SetPixel(2, 1, 0x123456);
    // Compares the whole surface, so a write outside must not land on some other pixel either.
    EXPECT_EQ(s, Surface(2, 2, kWhite));
    EXPECT_EQ(s.Pixel(-1, 0), kBlack);
    EXPECT_EQ(s.Pixel(0, 2), kBlack);
}

TEST(Surface, ResizeKeepsTheTopLeftImage) {
    Surface s = Numbered();
    // Widens and shortens in one step, so rows have to move to the new width. Were the old pixels
    // kept as one flat run, index 1 * 6 + 3 = 9 would hold old pixel (1, 2), red 21 instead of 13.
    s.Resize(6, 2);
    EXPECT_EQ(s.Pixel(3, 1), Rgb(13, 0x80, 0));
    EXPECT_EQ(s.Pixel(4, 0), kBlack);
    EXPECT_EQ(s.Height(), 2);
}

TEST(BitBlt, CombinesWithEachRasterOperation) {
    // Byte by byte, 33 55 FF with 0F gives 03 05 0F for the and, 3C 5A F0 for the exclusive or.
    // The inverted copy ignores the target, and its unused top byte must stay zero.
    const Color target = 0x0F0F0F;
    const Color source = 0x3355FF;
    const struct {
        RasterOp op;
        Color expected;
    } cases[] = {
        {RasterOp::SrcCopy, 0x3355FF},
        {RasterOp::SrcAnd, 0x03050F},
        {RasterOp::SrcInvert, 0x3C5AF0},
        {RasterOp::NotSrcCopy, 0xCCAA00},
    };
    for (const auto& c : cases) {
        Surface dst(3, 3, target);
        BitBlt(dst, 1, 1, 1, 1, Surface(1, 1, source), 0, 0, c.op);
        EXPECT_EQ(dst.Pixel(1, 1), c.expected);
        EXPECT_EQ(dst.Pixel(0, 0), target) << "outside the block nothing changes";
        EXPECT_EQ(dst.Pixel(2, 2), target);
    }
}

TEST(BitBlt, ClipsAtEveryEdgeOfTheTarget) {
    const Surface src = Numbered();
    // Target pixel (x, y) takes source pixel (x - dx, y - dy): with (-2, -1), target (1, 1) shows
    // source (3, 2), red 23.
    const struct {
        int dx, dy;
        int x, y;        // a target pixel
        Color expected;  // what lands there
    } cases[] = {
        {-2, -1, 0, 0, Rgb(12, 0x80, 0)},  // negative target position: the source is shifted
        {-2, -1, 1, 1, Rgb(23, 0x80, 0)},
        {1, 1, 3, 2, Rgb(12, 0x80, 0)},  // cut at the right and bottom edges
        {4, 0, 3, 0, kWhite},            // wholly outside: nothing drawn
        {0, -3, 0, 0, kWhite},
    };
    for (const auto& c : cases) {
        Surface dst(4, 3, kWhite);
        BitBlt(dst, c.dx, c.dy, 4, 3, src, 0, 0);
        EXPECT_EQ(dst.Pixel(c.x, c.y), c.expected) << c.dx << "," << c.dy;
    }
}

TEST(BitBlt, PixelsOutsideTheSourceReadAsBlack) {
    Surface dst(3, 3, kWhite);
    // Target (x, y) reads source (x - 1, y + 1). The block is not shortened where the source ends:
    // black replaces the white there.
    BitBlt(dst, 0, 0, 3, 3, Numbered(), -1, 1);
    EXPECT_EQ(dst.Pixel(0, 0), kBlack);  // source x = -1
    EXPECT_EQ(dst.Pixel(1, 0), Rgb(10, 0x80, 0));
    EXPECT_EQ(dst.Pixel(1, 2), kBlack);  // source y = 3
}

TEST(StretchBlt, TakesTheSourcePixelUnderEachTargetCentre) {
    Surface src(47, 1);
    for (int x = 0; x < 47; ++x) src.SetPixel(x, 0, static_cast<Color>(x));

    Surface shrunk(24, 1);
    StretchBlt(shrunk, 0, 0, 24, 1, src, 0, 0, 47, 1);
    // The centre of target pixel i lies at (i + 1/2) * 47 / 24, rounded down. For i = 1 that is
    // 2.94, so source 2; its left edge, 1.96, would pick 1.
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(shrunk.Pixel(i, 0), static_cast<Color>((2 * i + 1) * 47 / 48));

    Surface grown(94, 1);
    StretchBlt(grown, 0, 0, 94, 1, src, 0, 0, 47, 1);
    for (int i = 0; i < 94; ++i)
        EXPECT_EQ(grown.Pixel(i, 0), static_cast<Color>(i / 2)) << "enlarging repeats pixels";
}

TEST(StretchBlt, ClipsNegativeTargetPositions) {
    Surface src(2, 2);
    src.SetPixel(1, 1, kWhite);
    Surface dst(4, 4, 0x111111);
    // Source (1, 1) fills columns and rows 2 to 3 of the doubled block, which the shift by -2
    // brings to 0 to 1. Target (2, 2) is past the block and keeps its background.
    StretchBlt(dst, -2, -2, 4, 4, src, 0, 0, 2, 2);  // doubled; only its bottom-right quarter shows
    EXPECT_EQ(dst.Pixel(0, 0), kWhite);
    EXPECT_EQ(dst.Pixel(1, 1), kWhite);
    EXPECT_EQ(dst.Pixel(2, 2), 0x111111u);
}

TEST(Mask, MarksTheTransparentColourAndDrawsAroundIt) {
    Surface src(2, 1);
    src.SetPixel(1, 0, 0x00FF00);
    const Mask mask(src, kBlack);
    EXPECT_TRUE(mask.IsTransparent(0, 0));
    EXPECT_FALSE(mask.IsTransparent(1, 0));

    Surface dst(3, 1, kWhite);
    DrawMasked(dst, 1, 0, src, mask);
    EXPECT_EQ(dst.Pixel(1, 0), kWhite);
    EXPECT_EQ(dst.Pixel(2, 0), 0x00FF00u);
    // Image and mask must shift together: source pixel 1 lands on target 0. Reading the mask from
    // its own pixel 0 would leave the white there.
    DrawMasked(dst, -1, 0, src, mask);
    EXPECT_EQ(dst.Pixel(0, 0), 0x00FF00u);
}

TEST(FillBox, ClipsToTheTarget) {
    Surface dst(3, 3);
    // The last numbers are a width and a height: columns -5 to 1 and rows 1 to 9, so column 2
    // stays black.
    FillBox(dst, -5, 1, 7, 9, kWhite);
    EXPECT_EQ(dst.Pixel(0, 0), kBlack);
    EXPECT_EQ(dst.Pixel(1, 1), kWhite);
    EXPECT_EQ(dst.Pixel(1, 2), kWhite);
    EXPECT_EQ(dst.Pixel(2, 2), kBlack);
}

TEST(DrawLine, LeavesOutTheEndPoint) {
    Surface dst(5, 5);
    DrawLine(dst, 0, 0, 4, 0, kWhite);
    EXPECT_EQ(dst.Pixel(3, 0), kWhite);
    EXPECT_EQ(dst.Pixel(4, 0), kBlack);

    DrawLine(dst, 4, 4, 0, 0, kWhite);  // diagonal, backwards
    // Starts at 1 because (0, 0), the end left out here, is already white from the first line.
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(dst.Pixel(i, i), kWhite);
    EXPECT_EQ(dst.Pixel(1, 0), kWhite) << "from the first line";
    EXPECT_EQ(dst.Pixel(0, 1), kBlack);

    DrawLine(dst, -3, 2, 2, 2, kWhite);  // starting outside the surface
    EXPECT_EQ(dst.Pixel(0, 2), kWhite);
    EXPECT_EQ(dst.Pixel(2, 2), kWhite) << "the diagonal passes here";
    EXPECT_EQ(dst.Pixel(3, 2), kBlack);
}

// Rows of several widths, odd ones and ones of whole and partial blocks, changed at their ends, at
// block edges and inside blocks: the span is from the first changed pixel to just after the last.
TEST(FindChange, SpansFromTheFirstChangedPixelToTheLast) {
    // The changed positions must be in ascending order, since the first and last entries serve as
    // the expected ends.
    struct Case {
        int width;
        std::vector<int> changed;
    };
    const std::vector<Case> cases = {
        {0, {}},         {1, {}},         {1, {0}},      {5, {}},           {5, {4}},
        {16, {0, 15}},   {17, {16}},      {40, {}},      {40, {15, 16}},    {40, {3}},
        {40, {39}},      {40, {0}},       {40, {5, 37}}, {800, {304, 447}}, {800, {799}},
        {800, {31, 32}}, {803, {0, 802}}, {803, {401}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint32_t> was(static_cast<std::size_t>(c.width), 0x123456);
        std::vector<std::uint32_t> now = was;
        for (int x : c.changed) now[static_cast<std::size_t>(x)] = 0x654321;
        const ChangedSpan span = FindChange(now.data(), was.data(), c.width);
        SCOPED_TRACE(testing::Message()
                     << "width " << c.width << ", " << c.changed.size() << " changed");
        if (c.changed.empty()) {
            EXPECT_TRUE(span.Empty());
            // An empty list has no front or back to compare with.
            continue;
        }
        EXPECT_EQ(span.first, c.changed.front());
        // The end is exclusive: changes at 304 and 447 give 304 and 448.
        EXPECT_EQ(span.last, c.changed.back() + 1);
    }
}

}  // namespace
}  // namespace bm
