#pragma once

#include "controls/button/title_strip.h"
#include "platform/control_array.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/window.h"
#include "text/texts.h"

namespace bm {

// The help window: how to play and the controls, in a few short lines of the player's language.
// The controls are the main window's table of keys, so the window is as tall as they need.
// Dragged by its title strip; Escape or the close button closes it.
class frmHelp : public Window {
  public:
    static constexpr Color kBackground = 0xF0FFFF;  // pale yellow: red 255, green 255, blue 240
    static constexpr int kWidth = 560;

    // Loads the window centred over `over`. `PicEnd` is the menu-button sheet, whose close
    // picture the close button shows (it must outlive the window).
    frmHelp(WindowSystem& system, const Surface& PicEnd, const Window& over, Language language);

    // Built in this order: the lines lie on the window, the close button on the title strip.
    TitleStrip titleStrip;
    // The two headings: how to play, the controls.
    ControlArray<Label> lbHeadings;
    ControlArray<Label> lbRules;
    // The controls, row by row: the keys in the left column, what they do in the right one.
    ControlArray<Label> lbKeys;
    ControlArray<Label> lbDoes;

  private:
    // The next line of `lines`, in the rectangle `at` of the window; the headings are bold.
    void AddLine(ControlArray<Label>& lines, std::u16string_view text, Rect at);
};

}  // namespace bm
