/*
 * Builds the strip across a window's top from one picture box and a control array of buttons. A
 * press on the box drags the window, and a click on the close button closes it. The constructor
 * wires this up, but the button gets its place and picture only from ShowCloseButton.
 */
#include "controls/button/title_strip.h"

#include "platform/placement.h"
#include "platform/raster/raster.h"
#include "platform/window_system.h"

namespace bm {
namespace strip {

void DragsWindow(PictureBox& strip, Window& window) {
    strip.SetDragsWindow(true);
    strip.Events().MouseDown.Connect([&window](const MouseArgs&) { DragWindow(window); });
}

ControlArray<UcButton>::Factory ButtonMaker(PictureBox& strip, std::function<void(int)> click) {
    // Each button's handler holds its own copy of `click`, while `strip` is held by reference and
    // must outlive the maker.
    return [&strip, click = std::move(click)](int index) {
        auto button = std::make_unique<UcButton>(strip);
        button->LoadSettings(TitleStripButtonSettings());
        button->Click.Connect([click, index] { click(index); });
        return button;
    };
}

// The picture's number picks the sheet column: Close is 5, so its frames start at x = 5 * 55 = 275
// and follow downwards.
void ShowPicture(UcButton& button, const Surface& sheet, StripPicture picture, int left) {
    button.SetForeColor(kWhite, kWhite, kWhite);
    button.Move(left, kButtonTop, kButtonWidth, kButtonHeight);
    // Six frames, side by side by row: up, pressed, hover.
    button.SetButton(&sheet, u"", kButtonWidth * static_cast<int>(picture), 0, kButtonWidth,
                     kButtonHeight, 6, 1, 0, std::int32_t{-1}, false, button.Left(), button.Top(),
                     button.Width(), button.Height());
    button.SetVisible(true);
}

}  // namespace strip

// PicUpMenu is declared before UcBtnClose, so it exists before the maker refers to it and is
// destroyed after the buttons.
TitleStrip::TitleStrip(Window& window, int width, const Surface& PicEnd)
    : PicUpMenu(window, {0, 0, width, strip::kHeight}, strip::kColor),
      UcBtnClose(strip::ButtonMaker(PicUpMenu, [&window](int) { window.Close(); })),
      PicEnd_(PicEnd) {
    strip::DragsWindow(PicUpMenu, window);
    UcBtnClose.Load(0);
}

void TitleStrip::WriteTitle(std::u16string_view title, double points) {
    Surface& image = PicUpMenu.Image();
    // Clearing stops at the close button's left edge: 800 - 3 - 55 = 742 on a strip 800 wide.
    FillBox(image, 0, 0, strip::ButtonLeft(PicUpMenu.Width(), 0), strip::kHeight, strip::kColor);
    const FontAttributes font{u"MS UI Gothic", points, true, false};
    const FontEngine& fonts = PicUpMenu.System().Fonts();
    fonts.Draw(image, 10, (strip::kHeight - fonts.Measure(font, title).y) / 2, font, title, kWhite);
    PicUpMenu.Refresh();
}

void TitleStrip::ShowCloseButton() {
    UcButton& button = UcBtnClose.Load(0);
    strip::ShowPicture(button, PicEnd_, StripPicture::Close,
                       strip::ButtonLeft(PicUpMenu.Width(), 0));
    button.iRefresh();
}

}  // namespace bm
