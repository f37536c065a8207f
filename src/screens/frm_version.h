#pragma once

#include "platform/control_array.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "text/texts.h"

namespace bm {

// The ending screen: thirteen lines of congratulation on dark green whose colours run through
// the ending palette for 29 ticks of 100 ms and then stand still. A click (on its release) or
// any key closes it.
class frmVersion : public Window {
  public:
    static constexpr Color kBackground = 0x004000;  // dark green
    static constexpr int kStopIndex = 29;           // the colour line 0 stops at

    // Loads the screen laid exactly over `over`, its lines in `language`.
    frmVersion(WindowSystem& system, const Window& over, Language language);

    PictureBox PicBgv;
    ControlArray<Label> lbVersion;
    Timer TimColor;

  private:
    void TimColor_Timer();

    int heldButtons_ = 0;  // MouseButtonMask: the buttons pressed on the screen and not yet up
};

}  // namespace bm
