/*
 * Drives a button on a headless window and reads back what it drew, from its own image, the
 * window's screen and the font engine's counters. The fixture loads the button with the game's
 * settings; tests then choose a sheet, border or caption, mostly through SetButton. Pointer input
 * goes in through the backend and is pumped before the look is read. Since every sheet frame has
 * its own solid colour, one pixel tells which frame is showing.
 */
#include <gtest/gtest.h>

#include "button_rig.h"

namespace bm {
namespace {

using button_test::FrameColor;
using button_test::Rig;
using button_test::SolidFrames;

constexpr Color Grey(int n) {
    return Rgb(n, n, n);
}

// The rig comes first because the button is built on its window: members are built in this order
// and destroyed in reverse.
struct DrawingTest : ::testing::Test {
    Rig rig;
    UcButton button{rig.window, {10, 10, 40, 20}};
    const Surface sheet = SolidFrames(4, 40, 20);

    DrawingTest() { button_test::LoadLikeTheGame(button, {10, 10, 40, 20}); }

    // The look now shown, by the sheet frame in the middle of the face.
    Color Face() const { return button.Image().Pixel(20, 10); }
    // The button lies at (10, 10), so the window's (30, 20) is its (20, 10), the middle of the
    // face and the pixel that Face reads.
    void Hover() {
        rig.backend.MovePointer(rig.window, 30, 20);
        rig.system.Pump();
    }
    void Press() {
        rig.backend.PressButton(rig.window, 30, 20);
        rig.system.Pump();
    }
};

TEST_F(DrawingTest, SpriteModeShowsTheFrameOfEachLook) {
    // The kazu value decides which frame belongs to which look. With 3 the pressed frame comes
    // before the hover frame, and with 5 the up look alone has frame 1 while the others share
    // frame 0.
    const struct {
        std::int32_t kazu;
        int up, hover, pressed, disabled;
    } cases[] = {
        // the menu buttons: row 0 up, row 1 hover, row 2 pressed and disabled
        {.kazu = 6, .up = 0, .hover = 1, .pressed = 2, .disabled = 2},
        {.kazu = 9, .up = 0, .hover = 1, .pressed = 2, .disabled = 2},
        {.kazu = -1, .up = 0, .hover = 1, .pressed = 2, .disabled = 2},
        {.kazu = 3, .up = 0, .hover = 2, .pressed = 1, .disabled = 3},
        {.kazu = 5, .up = 1, .hover = 0, .pressed = 0, .disabled = 0},
    };
    for (const auto& c : cases) {
        button.SetButton(&sheet, u"", 0, 0, 40, 20, c.kazu, 1);
        EXPECT_EQ(Face(), FrameColor(c.up)) << c.kazu;
        Hover();
        EXPECT_EQ(Face(), FrameColor(c.hover)) << c.kazu;
        Press();
        EXPECT_EQ(Face(), FrameColor(c.pressed)) << c.kazu;
        button.SetEnabled(false);
        EXPECT_EQ(Face(), FrameColor(c.disabled)) << c.kazu;
        button.SetEnabled(true);
        // Enabling the button again brings back the up look, though the pointer is still over it
        // with its button held down.
        EXPECT_EQ(Face(), FrameColor(c.up)) << c.kazu;
        // All cases share one button, so the pointer is released and parked outside it. Without
        // Later the next case's press could count as the second half of a double click.
        rig.backend.ReleaseButton(rig.window, 150, 90);
        rig.backend.MovePointer(rig.window, 150, 90);
        rig.system.Pump();
        rig.Later();
    }
}

TEST_F(DrawingTest, TheRedrawReachesTheScreen) {
    button.SetButton(&sheet, u"", 0, 0, 40, 20);
    // The window's (12, 12) is the button's (2, 2). The pixel (9, 9) checked below lies just
    // outside its corner and must keep the window's colour.
    EXPECT_EQ(rig.window.Screen().Pixel(12, 12), FrameColor(0));
    Hover();
    EXPECT_EQ(rig.window.Screen().Pixel(12, 12), FrameColor(1));
    EXPECT_EQ(rig.window.Screen().Pixel(9, 9), button_test::kWindowColor);
}

TEST_F(DrawingTest, WithoutSheetOrBorderTheFaceIsTheClearedBackground) {
    button.iRefresh();
    EXPECT_EQ(button.Image(), Surface(40, 20, UcButton::kSurfaceBackColor));
}

TEST_F(DrawingTest, BorderModeFillsTheFaceAndFramesItWithFixedEdges) {
    button.SetButton(&sheet, u"", 0, 0, 4, 3, 6, 1, 0, std::int32_t{-1}, true);
    button.SetBackColor(Grey(200), Grey(230), Grey(150));
    button.SetBorderColorU(0x0000FF);  // not used by drawing
    button.SetBorderColorD(0x00FF00);
    // The rows run in this order on the same button, each look entered from the one before. The
    // pointer's (12, 11) is the button's (2, 1), inside the 4 x 3 face.
    const struct {
        const char* look;
        std::function<void()> enter;
        Color light, dark, face;
    } looks[] = {
        {"up", [] {}, Grey(240), Grey(40), Grey(200)},
        {"hover",
         [&] {
             rig.backend.MovePointer(rig.window, 12, 11);
             rig.system.Pump();
         },
         Grey(255), Grey(40), Grey(230)},
        {"pressed",
         [&] {
             rig.backend.PressButton(rig.window, 12, 11);
             rig.system.Pump();
         },
         Grey(40), Grey(255), Grey(150)},
        {"disabled", [&] { button.SetEnabled(false); }, Grey(40), Grey(255), Grey(150)},
    };
    for (const auto& look : looks) {
        look.enter();
        button.iRefresh();
        const Color L = look.light;
        const Color D = look.dark;
        // The light edge takes the top and left sides with the bottom-left corner; the dark edge
        // takes the right and bottom sides with the top-right corner. At 4 x 3 just two pixels of
        // face are left.
        const Color expected[3][4] = {{L, L, L, D}, {L, look.face, look.face, D}, {L, D, D, D}};
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(button.Image().Pixel(x, y), expected[y][x])
                    << look.look << " " << x << "," << y;
    }
    // The face colour stays the surface's background for the next clear.
    EXPECT_EQ(button.BackColor(), Grey(150));
}

TEST_F(DrawingTest, TheCaptionIsDrawnInTheLooksColourAndAnEmptyOneIsNotDrawnAtAll) {
    button.SetButton(nullptr, u"", 0, 0, 40, 20, 6, 1, 0, std::int32_t{-1}, false, -1, -1, -1, -1,
                     12);
    // Reset after SetButton, so that only the draws of the refresh below are counted.
    rig.fonts.draws = 0;
    button.iRefresh();
    EXPECT_EQ(rig.fonts.draws, 0);

    button.SetForeColor(0x0000FF, 0x00FF00, 0xFF0000);
    button.SetCaption(u"あ");  // a 12 x 12 box centred on the face below the top 2 pixels
    EXPECT_GT(rig.fonts.draws, 0);
    // The middle of the face lies within the caption's box, while (20, 3), checked next, is above
    // it and keeps the background.
    EXPECT_EQ(button.Image().Pixel(20, 12), 0x0000FF);
    EXPECT_EQ(button.Image().Pixel(20, 3), UcButton::kSurfaceBackColor);
    Hover();
    EXPECT_EQ(button.Image().Pixel(20, 12), 0x00FF00);
    button.SetEnabled(false);
    EXPECT_EQ(button.Image().Pixel(20, 12), 0xFF0000);
}

TEST_F(DrawingTest, CaptionFontIsFittedToCapSize) {
    // The box font's "あ" is exactly as wide as its size in points.
    const struct {
        std::int32_t capSize;
        int height;
        double points;
    } cases[] = {{20, 20, 20}, {0, 37, 33}, {5, 20, 10}, {0, 5, 10}};
    // A capSize of 0 means 90 % of the height: 37 gives 33.3, cut to 33. Targets below 10 are
    // raised to 10, as with capSize 5 or height 5. The height is set first because the fit depends
    // on it.
    for (const auto& c : cases) {
        button.SetHeight(c.height);
        button.SetCapSize(c.capSize);
        EXPECT_EQ(button.Font().Size(), c.points) << c.capSize << " at height " << c.height;
    }
}

// The menu buttons have no caption: starting the game must not start the font system for them.
TEST_F(DrawingTest, ACaptionlessButtonLooksNoFaceUpAndMeasuresNothingUntilItsFontIsRead) {
    // The fixture's button uses the same font engine, so its counts are cleared first.
    rig.fonts.faceLookups = rig.fonts.measures = 0;
    UcButton menu(rig.window, {0, 0, 40, 37});
    menu.PlaceFresh();
    menu.SetButton(nullptr, u"", 0, 0, 40, 37);
    menu.SetCapSize(0);
    menu.SetEnabled(true);
    EXPECT_EQ(rig.fonts.faceLookups, 0);
    EXPECT_EQ(rig.fonts.measures, 0);
    // This read ends the lazy state, so the checks for zero must come before it.
    EXPECT_EQ(menu.Font().Size(), 33);  // fitted when read, to the height it was asked at
    EXPECT_EQ(menu.Font().Name(), u"HG創英角ｺﾞｼｯｸUB");
    EXPECT_GT(rig.fonts.measures, 0);
}

TEST_F(DrawingTest, SetButtonFitsTheFontAgainOnlyWhenCapSzIsLeftOut) {
    button.SetHeight(37);
    button.SetCapSize(0);  // 90 % of the height: 33
    ASSERT_EQ(button.Font().Size(), 33);
    button.SetButton(nullptr, u"", 0, 0, 40, 20, 6, 1, 0, std::int32_t{-1}, false, -1, -1, -1, -1,
                     0);
    EXPECT_EQ(button.Font().Size(), 33);  // CapSz 0: no font step after the resize
    button.SetHeight(37);
    button.SetButton(nullptr, u"", 0, 0, 40, 20);
    // 90 % of 20 is 18, whereas the call above left 33 in place at the same height.
    EXPECT_EQ(button.Font().Size(), 18);  // fitted again to the new height
}

TEST_F(DrawingTest, SetButtonMovesOnlyWithAllFourPlacesGiven) {
    button.SetButton(&sheet, u"", 0, 0, 30, 15);
    EXPECT_EQ(button.Bounds(), (Rect{10, 10, 30, 15}));
    EXPECT_EQ(button.RGN(), RegionValue(std::int32_t{-1}));
    EXPECT_FALSE(button.WindowShape());
    button.SetButton(&sheet, u"", 0, 0, 30, 15, 6, 1, 0, std::int32_t{-1}, false, 50, 60, 25, 12);
    EXPECT_EQ(button.Bounds(), (Rect{50, 60, 25, 12}));
    // A single -1 among the four places voids them all: the 5, 25 and 12 are ignored, the button
    // stays at (50, 60), and its size comes from the earlier 30 x 15.
    button.SetButton(&sheet, u"", 0, 0, 30, 15, 6, 1, 0, std::int32_t{-1}, false, 5, -1, 25, 12);
    EXPECT_EQ(button.Bounds(), (Rect{50, 60, 30, 15}));
}

}  // namespace
}  // namespace bm
