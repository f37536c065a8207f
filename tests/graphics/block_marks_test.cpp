// The block marks: every look of every value of the three sets carries a mark of its own, the
// marks differ from one another, nothing outside them changes, and the break strips built from a
// marked sheet carry them too.
#include "graphics/block_marks.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "assets/asset_store.h"
#include "graphics/picture_stores.h"

namespace bm {
namespace {

constexpr int kW = PictureStores::kCellWidth;
constexpr int kH = PictureStores::kCellHeight;
// Wide enough for "10" with its outline, pushed look included.
constexpr int kBoxWidth = 20;
constexpr int kBoxHeight = 15;

// The pixels of a cell's corner where the mark stands, as a string of which are mark-white.
std::string MarkShape(const Surface& sheet, int value, int look) {
    std::string shape;
    const int push = look == 2 ? kPressedPush : 0;
    for (int y = 0; y < kBoxHeight; ++y) {
        for (int x = 0; x < kBoxWidth; ++x) {
            const Color c = sheet.Pixel(kW * value + kMarkLeft - 1 + push + x,
                                        kH * look + kMarkTop - 1 + push + y);
            shape += c == 0xFFFFFF ? '#' : '.';
        }
    }
    return shape;
}

TEST(BlockMarks, EveryLookOfEveryValueOfTheThreeSetsCarriesItsOwnMark) {
    for (int set = 0; set < 3; ++set) {
        const Surface plain = LoadAssetPicture("blocks" + std::to_string(set) + ".png");
        Surface marked = plain;
        DrawBlockMarks(marked);
        for (int look = 0; look < 3; ++look) {
            std::set<std::string> shapes;
            for (int value = 1; value <= 10; ++value) {
                const std::string shape = MarkShape(marked, value, look);
                EXPECT_NE(shape.find('#'), std::string::npos) << set << " " << value << " " << look;
                shapes.insert(shape);
            }
            EXPECT_EQ(shapes.size(), 10u) << "set " << set << " look " << look;
        }
        // Outside the marks' corners, and in the empty column, the sheet is as drawn.
        for (int y = 0; y < plain.Height(); ++y) {
            for (int x = 0; x < plain.Width(); ++x) {
                const int cx = x % kW, cy = y % kH;
                const bool inCorner = x >= kW && cx < kMarkLeft + kBoxWidth + kPressedPush &&
                                      cy < kMarkTop + kBoxHeight + kPressedPush;
                if (!inCorner) {
                    ASSERT_EQ(marked.Pixel(x, y), plain.Pixel(x, y)) << x << "," << y;
                }
            }
        }
    }
}

TEST(BlockMarks, TheBreakStripsOfAMarkedSheetCarryTheMarks) {
    PictureStores stores;
    stores.myMakeFade(0);
    const Surface plainStrip = stores.PicFade(3);
    stores.SetMarks(true);
    EXPECT_EQ(stores.FadeBuiltFor(), 1) << "the strips are built again for the set in use";
    const Surface& markedStrip = stores.PicFade(3);
    EXPECT_EQ(MarkShape(markedStrip, 0, 0), MarkShape(stores.PicBlock(0), 3, 1))
        << "the first frame is the marked hover look";
    EXPECT_NE(MarkShape(plainStrip, 0, 0), MarkShape(markedStrip, 0, 0));
    stores.SetMarks(false);
    EXPECT_EQ(MarkShape(stores.PicFade(3), 0, 0), MarkShape(plainStrip, 0, 0))
        << "off again: the pictures of today";
}

}  // namespace
}  // namespace bm
