// The main window's five menu buttons, configured as the main window configures them, drawing
// the up, hover and pressed rows of the real menu-button sheet.
#include <gtest/gtest.h>

#include <memory>

#include "assets/asset_store.h"
#include "button_rig.h"
#include "platform/picture_box.h"

namespace bm {
namespace {

using button_test::Rig;

constexpr int kButtons = 5;
constexpr int kStripWidth = 800;

// Members are destroyed in reverse order, so the buttons go first, then the strip they were built
// on, the sheet whose address they were given, and last the rig with its window.
struct TitleStrip {
    Rig rig;
    Surface sheet = LoadAssetPicture("menu_buttons.png");
    PictureBox strip{rig.window, {0, 0, kStripWidth, 24}, 0x303030};
    std::vector<std::unique_ptr<UcButton>> buttons;

    TitleStrip() {
        // The rig's window is only 200 wide, so it is widened before the buttons go to x 522 and
        // beyond. Its height of 100 leaves room under the 24-pixel strip to park the pointer.
        rig.window.Move(0, 0, kStripWidth, 100);
        const PropertyStore stored = button_test::GameButtonSettings();
        for (int i = 0; i < kButtons; ++i) {
            auto& button = *buttons.emplace_back(std::make_unique<UcButton>(strip));
            button.LoadSettings(stored);
            button.SetForeColor(0xFFFFFF, 0xFFFFFF, 0xFFFFFF);
            // The row of 5 * 55 = 275 pixels ends 3 short of the right edge: button 0 starts at
            // 522, button 4 at 742 and ends at 797.
            button.Move(kStripWidth - 3 - 275 + 55 * i, 3, 55, 18);
            button.SetButton(&sheet, u"", 55 * i, 0, 55, 18, 6, 1, 0, std::int32_t{-1}, false,
                             button.Left(), button.Top(), button.Width(), button.Height());
            button.SetVisible(true);
        }
    }

    // Whether the screen shows the sheet's frame (column, row) at button i's place.
    ::testing::AssertionResult ShowsFrame(int i, int column, int row) const {
        for (int y = 0; y < 18; ++y) {
            for (int x = 0; x < 55; ++x) {
                // The strip stands at (0, 0), so its coordinates are the window's too. For button
                // 2 in row 1, screen pixel (632, 3) is compared with sheet pixel (110, 18).
                const Color shown = rig.window.Screen().Pixel(522 + 55 * i + x, 3 + y);
                const Color frame = sheet.Pixel(55 * column + x, 18 * row + y);
                if (shown != frame) {
                    return ::testing::AssertionFailure()
                           << "button " << i << " row " << row << " differs at " << x << "," << y;
                }
            }
        }
        return ::testing::AssertionSuccess();
    }
};

TEST(TitleStrip, MenuButtonsDrawTheUpHoverAndPressedRowsOfTheSheet) {
    TitleStrip t;
    // 385 x 54 is seven columns of 55 by three rows of 18; the buttons use columns 0 to 4.
    ASSERT_EQ(t.sheet.Width(), 385);
    ASSERT_EQ(t.sheet.Height(), 54);
    for (int i = 0; i < kButtons; ++i) {
        EXPECT_EQ(t.buttons[i]->Bounds(), (Rect{522 + 55 * i, 3, 55, 18}));
        EXPECT_TRUE(t.ShowsFrame(i, i, 0));
    }
    for (int i = 0; i < kButtons; ++i) {
        const int x = 522 + 55 * i + 20;
        t.rig.backend.MovePointer(t.rig.window, x, 10);
        t.rig.system.Pump();
        EXPECT_TRUE(t.ShowsFrame(i, i, 1));
        t.rig.backend.PressButton(t.rig.window, x, 10);
        t.rig.system.Pump();
        EXPECT_TRUE(t.ShowsFrame(i, i, 2));
        t.rig.backend.ReleaseButton(t.rig.window, x, 10);
        // y 60 is below the strip, so the pointer leaves the button and row 0 must return.
        t.rig.backend.MovePointer(t.rig.window, x, 60);
        t.rig.system.Pump();
        t.rig.Later();
        EXPECT_TRUE(t.ShowsFrame(i, i, 0));
        for (int other = 0; other < kButtons; ++other) {
            EXPECT_TRUE(t.ShowsFrame(other, other, 0)) << "after button " << i;
        }
    }
}

TEST(TitleStrip, EachButtonClicksWithItsOwnIndex) {
    TitleStrip t;
    std::vector<int> clicked;
    for (int i = 0; i < kButtons; ++i) {
        t.buttons[i]->SetIndex(i);
        // The handler reads Index() at the click instead of logging i, so the stored index is what
        // gets checked.
        t.buttons[i]->Click.Connect(
            [&clicked, &t, i] { clicked.push_back(t.buttons[i]->Index()); });
    }
    // Clicking from right to left makes the expected order differ from the order of creation.
    for (int i = kButtons - 1; i >= 0; --i) {
        t.rig.backend.ClickAt(t.rig.window, 522 + 55 * i + 27, 12);
        t.rig.system.Pump();
        t.rig.Later();
    }
    EXPECT_EQ(clicked, (std::vector<int>{4, 3, 2, 1, 0}));
}

}  // namespace
}  // namespace bm
