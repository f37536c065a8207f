#include "controls/button/caption_fit.h"

#include <gtest/gtest.h>

namespace bm {
namespace {

TEST(CaptionTargetWidth, UsesCapSizeOrNinetyPercentOfTheHeightAndAtLeastTen) {
    EXPECT_EQ(CaptionTargetWidth(0, 37), 33);
    EXPECT_EQ(CaptionTargetWidth(5, 37), 10);
    EXPECT_EQ(CaptionTargetWidth(-4, 37), 10);
    EXPECT_EQ(CaptionTargetWidth(0, 5), 10);
    EXPECT_EQ(CaptionTargetWidth(20, 37), 20);
}

TEST(StartingPoints, ConvertsPixelsToWholePointsAtLeastEight) {
    EXPECT_EQ(StartingPoints(20), 15);
    EXPECT_EQ(StartingPoints(33), 24);  // 24.75 truncated
    EXPECT_EQ(StartingPoints(10), 8);   // 7.5 becomes 8
}

// A font measured by a table of sizes; records every size it was set to.
struct FakeFont {
    std::function<int(int)> widthOf;
    std::vector<int> sizes;
    std::function<int(int)> Measure() {
        return [this](int points) {
            sizes.push_back(points);
            return widthOf(points);
        };
    }
};

TEST(FitFontSize, StopsAtTheExactWidth) {
    // "あ" is 4/3 of the point size wide, so 15 points give 20 pixels at once.
    FakeFont font{[](int p) { return p * 4 / 3; }, {}};
    EXPECT_EQ(FitFontSize(20, font.Measure()), 15);
    EXPECT_EQ(font.sizes, std::vector<int>{15});
}

TEST(FitFontSize, StopsAfterThreeStepsEachWayAroundAnUnreachableWidth) {
    // 19 pixels at s = 15 and below, 21 above: the size alternates and the third decrease ends it.
    FakeFont font{[](int p) { return p <= 15 ? 19 : 21; }, {}};
    EXPECT_EQ(FitFontSize(20, font.Measure()), 16);
    EXPECT_EQ(font.sizes, (std::vector<int>{15, 16, 15, 16, 15, 16}));
}

TEST(FitFontSize, WalksToTheSizeThatFits) {
    FakeFont font{[](int p) { return p; }, {}};  // a narrow font: width equals the points
    EXPECT_EQ(FitFontSize(20, font.Measure()), 20);
    EXPECT_EQ(font.sizes, (std::vector<int>{15, 16, 17, 18, 19, 20}));
}

TEST(FitFontSize, IsBoundedWhenTheWidthNeverArrives) {
    FakeFont narrow{[](int) { return 1; }, {}};
    EXPECT_EQ(FitFontSize(20, narrow.Measure()), 15 + kMaxFitPasses - 1);
    EXPECT_EQ(narrow.sizes.size(), static_cast<std::size_t>(kMaxFitPasses));

    FakeFont wide{[](int) { return 500; }, {}};
    EXPECT_EQ(FitFontSize(20, wide.Measure()), kMinFitPoints);
    EXPECT_EQ(wide.sizes.size(), 15u);
}

}  // namespace
}  // namespace bm
