/*
 * Checks that a button's shape governs both what is drawn and what can be clicked. The fixture
 * puts a sprite button on a window; Shows reads the window's pixels, and Hits sends a real press
 * through the backend and looks for the button's event. The shape comes from SetButtonMaru or
 * SetRGN, and the tests fix how one affects the other: data that is too short leaves the present
 * shape alone, while longer data that cannot be built removes it.
 */
#include <gtest/gtest.h>

#include "button_rig.h"
#include "platform/picture_box.h"
#include "region_block.h"

namespace bm {
namespace {

using button_test::EventLog;
using button_test::FrameColor;
using button_test::kWindowColor;
using button_test::RegionBlock;
using button_test::Rig;
using button_test::SolidFrames;

// A 55 x 18 sprite button at (10, 10) of the window.
struct ShapeTest : ::testing::Test {
    Rig rig;
    UcButton button{rig.window, {10, 10, 55, 18}};
    const Surface sheet = SolidFrames(3, 55, 18);
    EventLog log;

    ShapeTest() {
        button_test::LoadLikeTheGame(button, {10, 10, 55, 18});
        button.SetButton(&sheet, u"", 0, 0, 55, 18);
        // Watching starts last, so events from the set-up do not enter the log.
        log.Watch(button);
    }
    // Whether the window shows the button's face at the button's pixel (x, y).
    bool Shows(int x, int y) const {
        return rig.window.Screen().Pixel(10 + x, 10 + y) == FrameColor(0);
    }
    // Whether a press at the button's pixel (x, y) reaches the button.
    bool Hits(int x, int y) {
        // Old events must go first, or a press from an earlier call would count as a hit.
        log.events.clear();
        rig.backend.PressButton(rig.window, 10 + x, 10 + y);
        rig.backend.ReleaseButton(rig.window, 10 + x, 10 + y);
        // The pointer is parked outside the button, since Shows accepts the colour of frame 0
        // only.
        rig.backend.MovePointer(rig.window, 150, 90);
        rig.system.Pump();
        rig.Later();
        return std::find(log.events.begin(), log.events.end(), "MouseDown(1)") != log.events.end();
    }
};

TEST_F(ShapeTest, RoundedCornersAreNeitherShownNorHit) {
    button.SetButtonMaru(8);
    for (auto [x, y] : {std::pair{0, 0}, {54, 0}, {0, 17}, {54, 17}}) {
        EXPECT_FALSE(Shows(x, y)) << x << "," << y;
        // A cut corner must show the window behind it, not just some colour other than the face's.
        EXPECT_EQ(rig.window.Screen().Pixel(10 + x, 10 + y), kWindowColor);
        EXPECT_FALSE(Hits(x, y)) << x << "," << y;
    }
    EXPECT_TRUE(Shows(4, 0));
    EXPECT_TRUE(Shows(27, 9));
    EXPECT_TRUE(Hits(27, 9));

    // 0 or less afterwards leaves the corners cut.
    for (const std::int32_t maru : {0, -1}) {
        button.SetButtonMaru(maru);
        button.iRefresh();
        EXPECT_FALSE(Shows(0, 0)) << maru;
        EXPECT_FALSE(Hits(0, 0)) << maru;
    }
}

TEST_F(ShapeTest, ShortShapeDataChangesNothing) {
    // The corners are cut first so that a change would be visible: if a value below replaced the
    // shape, (0, 0) would show. All four are under 11 characters; 21 bytes count as 10.
    button.SetButtonMaru(8);
    const struct {
        const char* name;
        RegionValue value;
    } cases[] = {
        {"-1", std::int32_t{-1}},
        {"0", std::int32_t{0}},
        {"21 bytes", std::vector<std::uint8_t>(21, 0)},
        {"10 digits", std::int32_t{1234567890}},
    };
    for (const auto& c : cases) {
        button.SetRGN(c.value);
        EXPECT_FALSE(Shows(0, 0)) << c.name;
        EXPECT_TRUE(Shows(27, 9)) << c.name;
    }
}

TEST_F(ShapeTest, RegionDataShapesTheButton) {
    // Two blocks with a gap between them: x 0-19 and 30-54.
    button.SetRGN(RegionBlock({{0, 0, 20, 18}, {30, 0, 55, 18}}));
    EXPECT_TRUE(Shows(5, 5));
    EXPECT_TRUE(Shows(40, 5));
    EXPECT_FALSE(Shows(25, 5));
    EXPECT_FALSE(Hits(25, 5));
    EXPECT_TRUE(Hits(5, 5));
    // The shape stays through redraws and resizing.
    button.SetButtonWidth(50);
    // The resize must not fill the gap at x 20 to 29.
    EXPECT_FALSE(Shows(25, 5));
}

TEST_F(ShapeTest, RectanglesReachingFarOutsideAreCutToTheButton) {
    constexpr std::int32_t kMin = -2147483647 - 1;
    constexpr std::int32_t kMax = 2147483647;
    // The first rectangle spans more than 32 bits can count, so its width cannot be computed
    // before it is cut. What remains is an L: full width for rows 0 to 8, then x 0 to 9 down to
    // the last row.
    button.SetRGN(RegionBlock({{kMin, kMin, kMax, 9}, {-100, 9, 10, kMax}}));
    EXPECT_TRUE(Shows(54, 0));
    EXPECT_TRUE(Shows(9, 17));
    EXPECT_FALSE(Shows(10, 17));
    EXPECT_TRUE(Hits(54, 8));
    EXPECT_FALSE(Hits(30, 12));
}

TEST_F(ShapeTest, AnOddLastByteIsLeftOut) {
    auto block = RegionBlock({{0, 0, 20, 18}});
    // The block grows to 49 bytes while its header still describes one rectangle in 48; the extra
    // byte must not make it invalid.
    block.push_back(0x7F);
    button.SetRGN(block);
    ASSERT_TRUE(button.WindowShape());
    EXPECT_FALSE(Shows(25, 5));
}

TEST_F(ShapeTest, DataThatBuildsNoRegionLeavesTheFullRectangle) {
    auto truncated = RegionBlock({{0, 0, 20, 18}, {30, 0, 55, 18}});
    truncated.resize(truncated.size() - 2);
    const struct {
        const char* name;
        RegionValue value;
    } cases[] = {
        {"wrong kind", RegionBlock({{0, 0, 20, 18}}, 32, 3)},
        {"rectangles missing", truncated},
        {"an 11-character number", std::int32_t{-2147483647 - 1}},
    };
    for (const auto& c : cases) {
        // Rounding is set again for each case, so that (0, 0) showing afterwards proves that the
        // failed data removed the earlier shape.
        button.SetButtonMaru(8);
        button.SetRGN(c.value);
        EXPECT_FALSE(button.WindowShape()) << c.name;
        EXPECT_TRUE(Shows(0, 0)) << c.name;
        EXPECT_TRUE(Hits(0, 0)) << c.name;
    }
}

TEST_F(ShapeTest, AButtonInsideAContainerIsClippedToo) {
    PictureBox strip(rig.window, {0, 50, 200, 30}, 0x445566);
    UcButton inner(strip);
    button_test::LoadLikeTheGame(inner, {10, 5, 55, 18});
    inner.SetButton(&sheet, u"", 0, 0, 55, 18, 6, 1, 8);
    // Window (10, 55) is the inner button's (0, 0), as the strip starts at y = 50. The strip's
    // colour must show there, not the window's.
    EXPECT_EQ(rig.window.Screen().Pixel(10, 55), Color{0x445566});
    EXPECT_EQ(rig.window.Screen().Pixel(37, 64), FrameColor(0));
}

}  // namespace
}  // namespace bm
