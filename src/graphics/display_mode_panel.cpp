#include "graphics/display_mode_panel.h"

#include <array>
#include <memory>

#include "platform/window_system.h"
#include "util/text_compare.h"

namespace bm {
namespace {

constexpr int kModeCurrent = -1;
constexpr int kModeStored = -2;

std::u16string Decimal(std::int64_t n) {
    const std::string digits = std::to_string(n);
    return {digits.begin(), digits.end()};
}

// The boxes of a row of three, left to right, at the frame's `top`.
Rect NumberBox(int index, int top) {
    return {10 + 54 * index, top, 50, 22};
}

ControlArray<TextBox> NumberBoxes(Element& frame, int top,
                                  const std::array<std::u16string, 3>& texts) {
    ControlArray<TextBox> boxes([&frame, top, texts](int index) {
        return std::make_unique<TextBox>(frame, NumberBox(index, top), texts.at(index));
    });
    for (int i = 0; i < 3; ++i) boxes.Load(i);
    return boxes;
}

}  // namespace

std::u16string ModeEntryText(const DisplayMode& mode) {
    return Decimal(mode.width) + u"×" + Decimal(mode.height) + u"ピクセル " +
           Decimal(mode.bitsPerPixel) + u"ビット";
}

std::u16string ModeLabelText(const DisplayMode& mode) {
    return Decimal(mode.width) + u"×" + Decimal(mode.height) + u" " + Decimal(mode.bitsPerPixel) +
           u"ビット";
}

DisplayModePanel::DisplayModePanel(Element& parent, DisplayModeService& modes)
    : frame(parent, kFrameBounds, u"解像度"),
      lbCRTReg(frame, {10, 20, 260, 16}),
      lbCRTNow(frame, {10, 38, 260, 16}),
      lstCrt(frame, {10, 58, 260, 112}),
      CkCRT(frame, {10, 176, 140, 22}, u"再起動後も有効"),
      CmdSetCRT(frame, {198, 176, 72, 22}, u"設定"),
      cmdBackCRT(frame, {224, 232, 46, 22}, u"ﾃｽﾄ"),
      cmdCrtSet(frame, {174, 204, 96, 22}, u"この設定に変更"),
      cmdCrtBack(frame, {174, 232, 46, 22}, u"戻し"),
      cmdColorGet(frame, {10, 260, 72, 22}, u"色GET"),
      txtCRT(NumberBoxes(frame, 204, {u"800", u"600", u"16"})),
      txtCrtBack(NumberBoxes(frame, 232, {u"1024", u"768", u"16"})),
      modes_(modes) {
    lbCRTReg.SetCaption(u"ﾚｼﾞｽﾄﾘ解像度");
    lbCRTNow.SetCaption(u"現在の解像度");
    CmdSetCRT.Events().Click.Connect([this] { CmdSetCRT_Click(); });
}

void DisplayModePanel::Load() {
    for (const DisplayMode& mode : modes_.List()) lstCrt.AddItem(ModeEntryText(mode));
    ShowCurrentSettings();
}

std::optional<DisplayMode> DisplayModePanel::ReadMode(int n) {
    if (n == kModeCurrent) return modes_.Current();
    if (n == kModeStored) return modes_.Stored();
    const std::vector<DisplayMode> listed = modes_.List();
    if (n < 0 || n >= static_cast<int>(listed.size())) return std::nullopt;
    return listed[static_cast<std::size_t>(n)];
}

void DisplayModePanel::ShowCurrentSettings() {
    lbCRTReg.SetCaption(ModeLabelText(modes_.Stored()));
    const DisplayMode current = modes_.Current();
    lbCRTNow.SetCaption(ModeLabelText(current));
    txtCrtBack[0].SetText(Decimal(current.width));
    txtCrtBack[1].SetText(Decimal(current.height));
    txtCrtBack[2].SetText(Decimal(current.bitsPerPixel));
}

void DisplayModePanel::Apply(const DisplayMode& mode, ModeChange how) {
    // A refused change leaves the display as it was; the labels then show what is in force.
    modes_.Change(mode, how);
    ShowCurrentSettings();
}

void DisplayModePanel::CmdSetCRT_Click() {
    // The mode the list line names, read afresh (the current one when nothing is selected). A
    // line the platform no longer knows changes nothing.
    const std::optional<DisplayMode> mode = ReadMode(lstCrt.ListIndex());
    const ModeChange how = CkCRT.Value() ? ModeChange::AlsoStore : ModeChange::Temporary;
    if (mode)
        Apply(*mode, how);
    else
        ShowCurrentSettings();
    // The desktop needs no word from us afterwards: on X, the window manager and the panels
    // hear of the new screen size from the server itself.
}

bool DisplayModePanel::CrtSet() {
    const std::u16string wanted =
        txtCRT[0].Text() + u"×" + txtCRT[1].Text() + u"ピクセル " + txtCRT[2].Text() + u"ビット";
    for (int i = 0; i < lstCrt.ListCount(); ++i) {
        if (!TextEquals(lstCrt.List(i), wanted)) continue;
        lstCrt.SetListIndex(i);
        CmdSetCRT_Click();
        return true;
    }
    return false;
}

void DisplayModePanel::DispSet(std::int32_t Cw, std::int32_t Ch, std::int32_t Cc) {
    // Appended piece by piece: a literal + temporary chain trips GCC's -O3 overlap warning.
    std::u16string pattern = u"*";
    pattern += Decimal(Cw) + u"×" + Decimal(Ch) + u"ピクセル" + Decimal(Cc) + u"ビット*";
    for (int i = 0; i < lstCrt.ListCount(); ++i) {
        std::u16string line = lstCrt.List(i);
        std::erase(line, u' ');
        if (!MatchesWildcard(line, pattern)) continue;
        const std::optional<DisplayMode> mode = ReadMode(i);
        if (!mode) return;
        modeRecord_ = *mode;
        Apply(modeRecord_, ModeChange::Temporary);
        frame.System().Pump();
        return;
    }
}

bool DisplayModePanel::DispUndo() {
    modeRecord_ = modes_.Stored();
    Apply(modeRecord_, ModeChange::Temporary);
    return true;
}

}  // namespace bm
