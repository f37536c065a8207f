/*
 * Pins the button's drawing rules on plain functions, without a window or a button object. One
 * table fixes which sheet frame each look uses, small generated sheets check that a frame is cut
 * out and stretched over the face, and the last tests fix the place and colour of the edge pixels.
 */
#include "controls/button/looks.h"

#include <gtest/gtest.h>

namespace bm {
namespace {

TEST(FrameIndex, FollowsButtonKazu) {
    // Values outside 0 to 8, here 9, -1 and 1000, must give the same frames as 6.
    const struct {
        std::int32_t kazu;
        FrameIndexTable frames;  // up, pressed, hover, disabled
    } rows[] = {
        {0, {0, 0, 0, 0}}, {1, {0, 1, 0, 0}}, {2, {0, 1, 2, 1}},  {3, {0, 1, 2, 3}},
        {4, {0, 0, 1, 0}}, {5, {1, 0, 0, 0}}, {6, {0, 2, 1, 2}},  {7, {0, 2, 1, 3}},
        {8, {2, 2, 2, 2}}, {9, {0, 2, 1, 2}}, {-1, {0, 2, 1, 2}}, {1000, {0, 2, 1, 2}},
    };
    for (const auto& row : rows) EXPECT_EQ(FrameIndexFor(row.kazu), row.frames) << row.kazu;
}

// Frames of 2 x 2 pixels; every pixel names its frame (red) and its place in the frame (green).
Surface Sheet(int frames, bool sideBySide) {
    // The one-pixel margin at the left and top has a colour no frame uses, so a read that starts
    // one pixel off shows up.
    Surface sheet(sideBySide ? 1 + 2 * frames : 3, sideBySide ? 3 : 1 + 2 * frames, 0x123456);
    for (int k = 0; k < frames; ++k) {
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 2; ++x) {
                const int sx = 1 + (sideBySide ? 2 * k : 0) + x;
                const int sy = 1 + (sideBySide ? 0 : 2 * k) + y;
                sheet.SetPixel(sx, sy, Rgb(10 * (k + 1), x + 2 * y, 0));
            }
        }
    }
    return sheet;
}

TEST(DrawSpriteFrame, CopiesTheFrameScaledOntoTheWholeFace) {
    // 0 expects frames side by side; 1 and -5 both expect them stacked.
    for (const std::int32_t muki : {0, 1, -5}) {
        const Surface sheet = Sheet(3, muki == 0);
        for (int frame = 0; frame < 3; ++frame) {
            Surface face(4, 4, kWhite);
            DrawSpriteFrame(face, sheet, {1, 1, 2, 2, muki}, frame);
            for (int y = 0; y < 4; ++y) {
                for (int x = 0; x < 4; ++x) {
                    // Each frame pixel covers 2 x 2 face pixels: face (3, 2) reads frame pixel (1,
                    // 1), whose green is 1 + 2 * 1 = 3.
                    EXPECT_EQ(face.Pixel(x, y), Rgb(10 * (frame + 1), x / 2 + 2 * (y / 2), 0))
                        << "muki " << muki << " frame " << frame << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(DrawSpriteFrame, AFrameOutsideTheSheetReadsBlack) {
    Surface face(2, 2, kWhite);
    // Frame 5 would start at x = 1 + 5 * 2 = 11 on a sheet 3 wide; the face must turn black, not
    // stay white.
    DrawSpriteFrame(face, Sheet(1, true), {1, 1, 2, 2, 0}, 5);
    EXPECT_EQ(face, Surface(2, 2, kBlack));
    // The offset 3 * 2,000,000,000 does not fit in 32 bits.
    DrawSpriteFrame(face, Sheet(1, true), {0, 0, 2'000'000'000, 2, 0}, 3);  // no overflow
}

TEST(BorderEdges, FourByThreeCornerPixels) {
    for (const Look look : {Look::Up, Look::Hover, Look::Pressed, Look::Disabled}) {
        const EdgeColors colors = EdgeColorsOf(look);
        const Color L = colors.topLeft;
        const Color D = colors.bottomRight;
        Surface face(4, 3, 0x777777);
        // The left and right columns run the full height, so they own the two corners where the
        // colours meet.
        DrawEdges(face, BorderEdges(4, 3, colors));
        const Color expected[3][4] = {
            {L, L, L, D},
            {L, 0x777777, 0x777777, D},
            {L, D, D, D},
        };
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(face.Pixel(x, y), expected[y][x]) << int(look) << " at " << x << "," << y;
    }
}

TEST(BorderEdges, ColoursAreFixedPerLook) {
    EXPECT_EQ(EdgeColorsOf(Look::Up).topLeft, Rgb(240, 240, 240));
    EXPECT_EQ(EdgeColorsOf(Look::Up).bottomRight, Rgb(40, 40, 40));
    EXPECT_EQ(EdgeColorsOf(Look::Hover).topLeft, Rgb(255, 255, 255));
    EXPECT_EQ(EdgeColorsOf(Look::Hover).bottomRight, Rgb(40, 40, 40));
    for (const Look look : {Look::Pressed, Look::Disabled}) {
        EXPECT_EQ(EdgeColorsOf(look).topLeft, Rgb(40, 40, 40));
        EXPECT_EQ(EdgeColorsOf(look).bottomRight, Rgb(255, 255, 255));
    }
}

}  // namespace
}  // namespace bm
