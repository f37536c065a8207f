#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/check_box.h"
#include "platform/command_button.h"
#include "platform/control_array.h"
#include "platform/display_modes.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/text_box.h"

namespace bm {

// "800×600ピクセル 16ビット": a mode as its line of the list.
std::u16string ModeEntryText(const DisplayMode& mode);
// "1024×768 32ビット": a mode as the stored and current labels show it.
std::u16string ModeLabelText(const DisplayMode& mode);

// The display-mode panel of frmPic, a frame captioned "解像度": the primary display's modes in a
// list whose line i is mode i, the stored and the current mode, and the switch to the mode
// chosen in the list (which a tick of CkCRT asks to keep as the default).
class DisplayModePanel {
  public:
    // Where the frame stands in its window, and its size.
    static constexpr Rect kFrameBounds = {8, 8, 280, 292};

    DisplayModePanel(Element& parent, DisplayModeService& modes);

    // The form load: one list line per mode, in the platform's order, then the labels.
    void Load();
    // The labels show the stored and the current mode, txtCrtBack the current one's numbers.
    void ShowCurrentSettings();
    // Applies the mode selected in lstCrt; with nothing selected, the current mode again.
    void CmdSetCRT_Click();
    // Applies the first mode whose line equals the one the txtCRT boxes spell, ignoring case
    // and character width; false when no line does.
    bool CrtSet();
    // Switches temporarily to the first mode whose line, without its spaces, matches
    // "*<Cw>×<Ch>ピクセル<Cc>ビット*"; does nothing when none does.
    void DispSet(std::int32_t Cw, std::int32_t Ch, std::int32_t Cc);
    // Switches back to the stored mode; true whether or not the display agreed.
    bool DispUndo();

    Frame frame;
    Label lbCRTReg;
    Label lbCRTNow;
    ListBox lstCrt;
    CheckBox CkCRT;
    CommandButton CmdSetCRT;
    CommandButton cmdBackCRT;  // the four buttons below have no action
    CommandButton cmdCrtSet;
    CommandButton cmdCrtBack;
    CommandButton cmdColorGet;
    ControlArray<TextBox> txtCRT;      // width, height and bits per pixel CrtSet looks for
    ControlArray<TextBox> txtCrtBack;  // the current mode's width, height and bits per pixel

  private:
    // Mode n of the list, or the current mode for -1 and the stored one for -2; nothing when
    // the platform has no such mode.
    std::optional<DisplayMode> ReadMode(int n);
    // Changes the mode and shows what is in force afterwards.
    void Apply(const DisplayMode& mode, ModeChange how);

    DisplayModeService& modes_;
    // The last mode DispSet or DispUndo read.
    DisplayMode modeRecord_;
};

}  // namespace bm
