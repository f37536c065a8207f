#pragma once

#include <string>

#include "controls/button/title_strip.h"
#include "platform/control_array.h"
#include "platform/label.h"
#include "platform/window.h"
#include "text/texts.h"

namespace bm {

// What the game is: its name, its version, its licence and copyright line. Dragged by its title
// strip; Escape or the close button closes it.
class frmAbout : public Window {
  public:
    static constexpr Color kBackground = 0xF0FFFF;  // the help window's pale yellow
    static constexpr int kWidth = 420;
    static constexpr int kHeight = 150;

    // The game as the build declares it: its version, and its licence's name and copyright line
    // as the licence file gives them.
    struct Facts {
        std::u16string version;
        std::u16string licence;
        std::u16string copyright;
    };

    // Loaded centred over `over`; `PicEnd` is the menu-button sheet (it must outlive the window).
    frmAbout(WindowSystem& system, const Surface& PicEnd, const Window& over, Language language,
             const Facts& facts);

    TitleStrip titleStrip;
    // The name, the version, the licence, the copyright line.
    ControlArray<Label> lbLines;

  private:
    void AddLine(const std::u16string& text, bool heading);
};

}  // namespace bm
