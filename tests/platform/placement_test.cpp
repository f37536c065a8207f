#include "platform/placement.h"

#include "framework_fixture.h"
#include "platform/label.h"

namespace bm {
namespace {

// Centred on 1024 x 768, 800 x 600 lands at (1024 - 800) / 2 = 112 and (768 - 600) / 2 = 84. A
// width of 801 also gives 112: of the 223 spare pixels the odd one goes to the left side.
TEST(PlaceForm, CentresOrPlacesTheWindowOnTheDesktop) {
    const struct {
        Rect desktop;
        int width, height, left, top;
        Point expected;
    } cases[] = {
        {{0, 0, 1024, 768}, 800, 600, -1, -1, {112, 84}},
        {{0, 0, 800, 600}, 800, 600, -1, -1, {0, 0}},
        {{0, 0, 1024, 768}, 801, 600, -1, -1, {112, 84}},
        {{0, 0, 1024, 768}, 800, 600, 0, -1, {0, 84}},
        {{0, 0, 1024, 768}, 400, 600, -1, 7, {312, 7}},
        // Larger than the desktop: the title strip and the menu stay on it.
        {{0, 0, 640, 480}, 800, 600, -1, -1, {0, 0}},
        {{0, 0, 1024, 768}, 800, 600, -30, -5, {0, 0}},
        {{100, 50, 640, 480}, 800, 600, -1, -1, {100, 50}},
    };
    for (const auto& c : cases) {
        // A backend per row, because the desktop is given at its construction.
        BoxFontEngine fonts;
        HeadlessBackend backend{fonts, c.desktop};
        WindowSystem system{backend};
        Window window{system};
        PlaceForm(window, c.width, c.height, false, c.left, c.top);
        EXPECT_EQ(window.Bounds(), (Rect{c.expected.x, c.expected.y, c.width, c.height}))
            << "desktop " << c.desktop.width << " width " << c.width << " left " << c.left;
    }
}

// The limits for a width of 800: left from 64 - 800 = -736 to 1024 - 64 = 960, top from 0 to 768 -
// 24 = 744.
TEST(KeepTitleStripReachable, KeepsSixtyFourPixelsOfTheStripOnTheScreen) {
    const Rect screen{0, 0, 1024, 768};
    const struct {
        Point wanted, expected;
    } cases[] = {
        {{112, 84}, {112, 84}},     // wholly on the screen: unchanged
        {{-736, 84}, {-736, 84}},   // exactly 64 pixels left on the screen
        {{-2000, 84}, {-736, 84}},  // flung off to the left
        {{3000, 84}, {960, 84}},    // flung off to the right
        {{112, -300}, {112, 0}},    // the strip never goes above the screen
        {{112, 5000}, {112, 744}},  // nor below it
        {{-5000, -5000}, {-736, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeepTitleStripReachable(c.wanted, 800, screen), c.expected)
            << c.wanted.x << "," << c.wanted.y;
}

// Two displays side by side, the second larger and to the right of the first.
const std::vector<Rect> kTwoDisplays = {{0, 0, 1024, 768}, {1024, 0, 1280, 1024}};

TEST(PlaceForm, CentresANewWindowOnTheDisplayThatHoldsThePointer) {
    const struct {
        Point pointer;
        int left, top;
        Point expected;
    } cases[] = {
        {{500, 300}, -1, -1, {112, 84}},
        {{2000, 900}, -1, -1, {1264, 212}},
        // Beyond every display: the nearest one.
        {{5000, 100}, -1, -1, {1264, 212}},
        // Placed outright on the second display, it stays there.
        {{500, 300}, 1500, 900, {1500, 900}},
        // Left of both: kept on the nearest.
        {{2000, 900}, -300, 10, {0, 10}},
    };
    for (const auto& c : cases) {
        BoxFontEngine fonts;
        HeadlessBackend backend{fonts};
        backend.SetDisplays(kTwoDisplays);
        backend.PlacePointer(c.pointer);
        WindowSystem system{backend};
        Window window{system};
        PlaceForm(window, 800, 600, false, c.left, c.top);
        EXPECT_EQ(window.Bounds(), (Rect{c.expected.x, c.expected.y, 800, 600}))
            << "pointer " << c.pointer.x << "," << c.pointer.y << " left " << c.left;
    }
}

TEST(KeepTitleStripReachable, KeepsTheStripOnOneOfSeveralDisplays) {
    const struct {
        Point wanted, expected;
    } cases[] = {
        {{1500, 500}, {1500, 500}},  // wholly on the second display
        {{500, 950}, {500, 950}},    // below the first, its strip on the second
        {{-2000, 84}, {-736, 84}},   // flung off to the left of the first
        {{5000, 84}, {2240, 84}},    // and off to the right of the second
        {{1500, 5000}, {1500, 1000}},
        {{112, 900}, {112, 744}},  // below the first, nearer to its bottom than to the second
        {{-5000, -5000}, {-736, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeepTitleStripReachable(c.wanted, 800, kTwoDisplays), c.expected)
            << c.wanted.x << "," << c.wanted.y;
}

TEST(DragWindow, TakesTheWindowOntoTheSecondDisplay) {
    BoxFontEngine fonts;
    HeadlessBackend backend{fonts};
    backend.SetDisplays(kTwoDisplays);
    WindowSystem system{backend};
    Window window{system, {112, 84, 800, 600}};
    PictureBox strip{window, {0, 0, 800, 24}};
    strip.Events().MouseDown.Connect([&](const MouseArgs&) { DragWindow(window); });
    window.Show();
    backend.PressButton(window, 50, 10);
    backend.MovePointer(window, 700, 10);
    backend.MovePointer(window, 1600, 310);
    backend.ReleaseButton(window, 1600, 310);
    system.Pump();
    EXPECT_EQ(window.Bounds(), (Rect{1662, 384, 800, 600}));
}

using Placement = FrameworkFixture;

TEST_F(Placement, PlaceControlChangesOnlyTheValuesGiven) {
    const struct {
        int left, top, width, height;
        Rect expected;
    } cases[] = {
        {.left = 16, .top = 48, .width = 768, .height = 528, .expected = {16, 48, 768, 528}},
        // -1 keeps the value the control has
        {.left = 5, .top = 6, .width = -1, .height = 8, .expected = {5, 6, 30, 8}},
        {.left = -1, .top = -1, .width = -1, .height = -1, .expected = {1, 2, 30, 40}},
    };
    for (const auto& c : cases) {
        // A fresh control per row, so that the values kept are 1, 2, 30 and 40 and not those of
        // the row before.
        PictureBox pic{window, {1, 2, 30, 40}};
        std::vector<double> fontSizes;
        pic.Font().FontChanged.Connect(
            [&](std::string_view) { fontSizes.push_back(pic.Font().Size()); });
        PlaceControl(pic, c.left, c.top, c.width, c.height, -1);
        EXPECT_EQ(pic.Bounds(), c.expected);
        EXPECT_TRUE(fontSizes.empty()) << "-1 leaves the font alone";
    }
}

TEST_F(Placement, PlaceControlSetsTheFontFromPixels) {
    PictureBox pic{window, {1, 2, 30, 40}};
    Label label{window};
    const struct {
        int pixels;
        double points;
    } cases[] = {{16, 12}, {15, 11}, {10, 7}};
    for (const auto& c : cases) {
        PlaceControl(pic, -1, -1, -1, -1, c.pixels);
        EXPECT_EQ(pic.Font().Size(), c.points) << c.pixels << " pixels";
    }
    PlaceControl(label, -1, -1, -1, -1, 16);  // no surface font: nothing happens, nothing fails
}

TEST_F(Placement, DragWindowMovesTheWindowWithThePointerForAnyButton) {
    PictureBox strip{window, {0, 0, 300, 24}};
    strip.Events().MouseDown.Connect([&](const MouseArgs&) { DragWindow(window); });
    for (int button : {kLeftButton, kRightButton}) {
        // Read inside the loop, as the second drag starts where the first one ended.
        const Rect before = window.Bounds();
        backend.PressButton(window, 50, 10, button);
        backend.MovePointer(window, 60, 15);
        backend.MovePointer(window, 80, 40);
        backend.ReleaseButton(window, 80, 40, button);
        system.Pump();
        // From (50, 10) to (80, 40): the last point alone counts, and the stop at (60, 15) adds
        // nothing.
        EXPECT_EQ(window.Bounds(), before.Offset(30, 30)) << "button " << button;
        EXPECT_EQ(system.GetCapture(), nullptr);
    }
    EXPECT_EQ(backend.DragWindowCalls(), 2);
}

}  // namespace
}  // namespace bm
