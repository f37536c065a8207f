/*
 * Tests regions without any button: the rounded rectangle, the reading of one data block, and the
 * splitting of large blocks into pieces. Blocks come from RegionBlock, and results are mostly
 * probed pixel by pixel with Contains. PieceRecorder stands between BuildRegionFromData and
 * ExtCreateRegion, so the piece sizes can be checked while a real region is still built.
 */
#include "controls/button/region.h"

#include <gtest/gtest.h>

#include "controls/button/region_data.h"
#include "region_block.h"

namespace bm {
namespace {

using button_test::PixelRow;
using button_test::RegionBlock;

TEST(RoundRect, CutsTheCornersByTheEllipse) {
    // The 55 x 18 button with an 8 x 8 corner ellipse.
    const Region region = Region::RoundRect(55, 18, 8, 8);
    for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {54, 0}, {0, 17}, {54, 17}, {53, 17}}) {
        EXPECT_FALSE(region.Contains(x, y)) << x << "," << y;
    }
    // The corner circle has radius 4 around (4, 4). Measured from pixel centres, (1, 1) is about
    // 3.5 away and stays, while (1, 0) is about 4.3 away and is cut.
    for (auto [x, y] : {std::pair{4, 0}, {0, 4}, {50, 0}, {54, 13}, {27, 9}, {1, 1}}) {
        EXPECT_TRUE(region.Contains(x, y)) << x << "," << y;
    }
    // Right and bottom edges are excluded, so a width of 55 ends at x = 54.
    EXPECT_FALSE(region.Contains(55, 9));
    EXPECT_FALSE(region.Contains(27, 18));
}

TEST(RoundRect, AnEllipseWiderThanTheWindowIsCutToIt) {
    const Region clamped = Region::RoundRect(10, 10, 500, 500);
    const Region circle = Region::RoundRect(10, 10, 10, 10);
    // 500 is cut to the window's 10 in both directions, which leaves a full circle.
    EXPECT_EQ(clamped.Rects(), circle.Rects());
    EXPECT_TRUE(clamped.Contains(5, 0));
    EXPECT_FALSE(clamped.Contains(0, 1));
    EXPECT_FALSE(clamped.Contains(1, 0));
}

TEST(ExtCreateRegion, IsTheUnionOfTheRectangles) {
    // The third rectangle has equal left and right edges, which is allowed and covers nothing;
    // only edges in reversed order make a block invalid.
    const auto region = ExtCreateRegion(RegionBlock({{0, 0, 2, 2}, {5, 5, 6, 7}, {3, 3, 3, 9}}));
    ASSERT_TRUE(region);
    EXPECT_TRUE(region->Contains(1, 1));
    EXPECT_FALSE(region->Contains(2, 1));  // right edge excluded
    EXPECT_TRUE(region->Contains(5, 6));
    EXPECT_FALSE(region->Contains(5, 7));
    EXPECT_FALSE(region->Contains(3, 3));  // empty rectangle adds nothing
}

TEST(ExtCreateRegion, RejectsInvalidBlocks) {
    auto shortBlock = RegionBlock(PixelRow(3));
    // One byte short: the header announces 3 rectangles, but 79 of the 80 bytes are there.
    shortBlock.resize(shortBlock.size() - 1);
    const struct {
        const char* name;
        std::vector<std::uint8_t> block;
    } cases[] = {
        {"wrong header size", RegionBlock(PixelRow(2), 40)},
        {"wrong kind", RegionBlock(PixelRow(2), 32, 2)},
        {"count beyond the block", shortBlock},
        {"shorter than a header", std::vector<std::uint8_t>(31, 0)},
        {"rectangle inside out", RegionBlock({{4, 0, 2, 1}})},
    };
    for (const auto& c : cases) EXPECT_FALSE(ExtCreateRegion(c.block)) << c.name;
}

// Builds through the real call while noting the rectangle count of every piece.
struct PieceRecorder {
    std::vector<std::uint32_t> pieces;
    RegionBuilder Builder() {
        // The builder holds a pointer to this recorder, so the recorder must outlive every call.
        return [this](std::span<const std::uint8_t> block) {
            pieces.push_back(RegionRectCount(block));
            // Each piece must be a complete block with its own header: 1024 rectangles make 32 +
            // 16 * 1024 = 16416 bytes.
            EXPECT_EQ(block.size(), 32 + 16 * pieces.back());
            return ExtCreateRegion(block);
        };
    }
};

TEST(BuildRegionFromData, HandsAtMost1024RectanglesToEachCall) {
    const struct {
        int rects;
        std::vector<std::uint32_t> pieces;
    } cases[] = {
        {1, {1}},
        {1024, {1024}},
        {1025, {1024, 1}},
        {3000, {1024, 1024, 952}},
    };
    for (const auto& c : cases) {
        PieceRecorder recorder;
        const auto region = BuildRegionFromData(RegionBlock(PixelRow(c.rects)), recorder.Builder());
        EXPECT_EQ(recorder.pieces, c.pieces) << c.rects;
        ASSERT_TRUE(region) << c.rects;
        // Every rectangle made it in, from the first to the last piece, and nothing more.
        for (int x : {0, 1023, 1024, c.rects - 1}) {
            // 1023 and 1024 lie on either side of the first split. For smaller counts they must be
            // outside, hence the comparison instead of a plain true.
            EXPECT_EQ(region->Contains(x, 0), x < c.rects) << c.rects << " x " << x;
        }
        EXPECT_FALSE(region->Contains(c.rects, 0));
        EXPECT_FALSE(region->Contains(0, 1));
    }
}

TEST(BuildRegionFromData, LeavesOutAPieceThatFailsToBuild) {
    auto rects = PixelRow(1100);
    // Entry 1050 belongs to the second piece, 1024 to 1099. The whole piece is lost with it,
    // including the valid pixel 1030, while the first piece stays.
    rects[1050] = {9, 9, 1, 1};  // inside out: the second piece is invalid
    const auto region = BuildRegionFromData(RegionBlock(rects));
    ASSERT_TRUE(region);
    EXPECT_TRUE(region->Contains(1000, 0));
    EXPECT_FALSE(region->Contains(1030, 0));
}

TEST(BuildRegionFromData, GivesNoRegionForBlocksItCannotRead) {
    auto truncated = RegionBlock(PixelRow(2000));
    // The first 1024 rectangles are all present, yet no partial region may come back: the header's
    // count of 2000 has to fit the block.
    truncated.resize(32 + 16 * 1500);
    EXPECT_FALSE(BuildRegionFromData(truncated));
    EXPECT_FALSE(BuildRegionFromData(std::vector<std::uint8_t>(20, 0)));
    EXPECT_FALSE(BuildRegionFromData(RegionBlock(PixelRow(4), 32, 7)));
}

}  // namespace
}  // namespace bm
