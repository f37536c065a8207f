#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "controls/button/uc_button.h"
#include "platform/control_array.h"
#include "platform/picture_box.h"
#include "platform/window.h"

namespace bm {

// The pictures of the menu-button sheet (`PicEnd`), one 55 x 18 column each, by column.
enum class StripPicture : int { Records, Previous, Restart, Next, Exit, Close, Menu };

// The title strip of a framework window: the dark strip across its top, which drags the window
// when pressed, and the 55 x 18 buttons on it, each showing a picture of the menu-button sheet.
namespace strip {
inline constexpr Color kColor = 0x404040;
inline constexpr int kHeight = 24;
inline constexpr int kButtonWidth = 55;
inline constexpr int kButtonHeight = 18;
inline constexpr int kButtonTop = 3;

// The left edge of the button `slot` places counted from the strip's right end (0: the rightmost,
// 3 pixels in from the edge).
constexpr int ButtonLeft(int stripWidth, int slot) {
    return stripWidth - 3 - kButtonWidth * (slot + 1);
}

// A press on `strip` drags `window`.
void DragsWindow(PictureBox& strip, Window& window);

// The maker of a control array of buttons on `strip`: each in the title strip's look, its click
// running `click` with its index.
ControlArray<UcButton>::Factory ButtonMaker(PictureBox& strip, std::function<void(int)> click);

// Shows `picture` of `sheet` (which must outlive the button) on `button`, placed at `left` on the
// strip, with the up, pressed and hover looks of the sheet's rows.
void ShowPicture(UcButton& button, const Surface& sheet, StripPicture picture, int left);
}  // namespace strip

// The strip of a window that a close button on its right end closes: the help window, the
// records screen and the windows that open from the menu. Declared first among the window's
// controls, it lies below them.
class TitleStrip {
  public:
    // The strip across the top of `window`, `width` wide; `PicEnd` is the menu-button sheet whose
    // close picture the button shows (it must outlive the strip). The button closes the window.
    TitleStrip(Window& window, int width, const Surface& PicEnd);

    // Loads the close button and draws it anew, at the strip's right end.
    void ShowCloseButton();
    // Writes the window's title in white at the strip's left end, over whatever stood there.
    void WriteTitle(std::u16string_view title, double points = 12);

    PictureBox PicUpMenu;
    ControlArray<UcButton> UcBtnClose;

  private:
    const Surface& PicEnd_;
};

}  // namespace bm
