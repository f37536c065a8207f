/*
 * Checks that BuildFadeStrip widens a surface into steps + 2 frames, built from the cell at its
 * left end. Frame 0 is the cell itself, frame 1 its colours rounded to multiples of 51, the next
 * ones get darker and the last is black. The tests read frame f at x = f × frame width.
 */
#include "graphics/fade_strip.h"

#include <gtest/gtest.h>

#include "platform/raster/raster.h"

namespace bm {
namespace {

struct FrameColour {
    int frame;
    Color expected;
};

// (130, 25, 26) is reduced to (153, 0, 51) and then darkened; halves round to even.
TEST(BuildFadeStrip, ReducesToTheCubeThenDarkensFrameByFrame) {
    Surface strip(96, 48, Rgb(130, 25, 26));
    BuildFadeStrip(strip, 96, 48, 10);
    ASSERT_EQ(strip.Width(), 1152);
    ASSERT_EQ(strip.Height(), 48);
    // Frame 6 is at 5/10, where 153 gives 76.5 and becomes 76, while 51 gives 25.5 and becomes 26.
    const FrameColour table[] = {
        {0, Rgb(130, 25, 26)}, {1, Rgb(153, 0, 51)}, {2, Rgb(138, 0, 46)}, {5, Rgb(92, 0, 31)},
        {6, Rgb(76, 0, 26)},   {7, Rgb(61, 0, 20)},  {10, Rgb(15, 0, 5)},  {11, kBlack},
    };
    for (const FrameColour& row : table) {
        for (int y : {0, 47}) {
            for (int x : {0, 95})
                EXPECT_EQ(strip.Pixel(96 * row.frame + x, y), row.expected) << row.frame;
        }
    }
}

TEST(BuildFadeStrip, WorksForAnyFrameSizeAndStepCount) {
    Surface strip(2, 1);
    strip.SetPixel(0, 0, Rgb(255, 255, 255));
    strip.SetPixel(1, 0, Rgb(20, 240, 102));
    BuildFadeStrip(strip, 2, 1, 4);
    ASSERT_EQ(strip.Width(), 12);
    // frame f uses palette 4 - (f - 1): 255 * 3 / 4 = 191.25, 102 * 1 / 4 = 25.5 -> 26
    EXPECT_EQ(strip.Pixel(2, 0), Rgb(255, 255, 255));
    EXPECT_EQ(strip.Pixel(3, 0), Rgb(0, 255, 102));
    EXPECT_EQ(strip.Pixel(4, 0), Rgb(191, 191, 191));
    EXPECT_EQ(strip.Pixel(9, 0), Rgb(0, 64, 26));  // 255 / 4 = 63.75
    EXPECT_EQ(strip.Pixel(10, 0), kBlack);
    EXPECT_EQ(strip.Pixel(11, 0), kBlack);
}

TEST(BuildFadeStrip, OverwritesWhateverLayRightOfTheSource) {
    // This surface already has its full width, so red left over from before would show up in a
    // strip made from a black cell.
    Surface strip(1152, 48, Rgb(200, 10, 10));
    FillBox(strip, 0, 0, 96, 48, kBlack);
    BuildFadeStrip(strip, 96, 48, 10);
    for (int x = 0; x < 1152; x += 7) EXPECT_EQ(strip.Pixel(x, 20), kBlack) << x;
}

}  // namespace
}  // namespace bm
