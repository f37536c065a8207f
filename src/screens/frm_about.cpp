/*
 * Builds the about window in its constructor: caption and owner first, then its place over the
 * other window, the title strip, four stacked text lines and the handlers that close it. The facts
 * are copied into labels, so they need not outlive the call.
 */
#include "screens/frm_about.h"

#include "platform/input.h"
#include "platform/placement.h"
#include "platform/window_system.h"

namespace bm {
namespace {

constexpr char16_t kFace[] = u"MS UI Gothic";
constexpr int kMargin = 24;
constexpr int kFirstTop = 36;
constexpr int kLinePitch = 24;

}  // namespace

frmAbout::frmAbout(WindowSystem& system, const Surface& PicEnd, const Window& over,
                   Language language, const Facts& facts)
    : Window(system, {0, 0, kWidth, kHeight}, kBackground),
      titleStrip(*this, kWidth, PicEnd),
      lbLines([this](int) { return std::make_unique<Label>(*this); }) {
    const std::u16string title(Text(TextId::AboutTitle, language));
    SetCaption(TextWith(TextId::WindowTitle, language, title));
    SetShowInTaskbar(false);
    // The desktop keeps it in front of the game's window, as a dialog of it.
    SetOwner(&over);
    SetKeyPreview(true);
    // Half the difference of the sizes centres it: over a window 640 wide at left 100, the left
    // edge is 100 + 220 / 2 = 210.
    PlaceForm(*this, kWidth, kHeight, false, over.Left() + (over.Width() - kWidth) / 2,
              over.Top() + (over.Height() - kHeight) / 2);
    titleStrip.WriteTitle(title);
    titleStrip.ShowCloseButton();

    AddLine(u"Brindlemoss", true);
    AddLine(TextWith(TextId::AboutVersion, language, facts.version), false);
    AddLine(facts.licence, false);
    AddLine(facts.copyright, false);

    Events().KeyDown.Connect([this](KeyArgs& args) {
        if (args.keyCode == key::kEscape) Close();
    });
    CloseRequested.Connect([this] { Close(); });
}

void frmAbout::AddLine(const std::u16string& text, bool heading) {
    Label& line = lbLines.Load(lbLines.Count());
    line.Font().SetName(kFace);
    line.Font().SetSize(heading ? 12 : 10.5);
    line.Font().SetBold(heading);
    line.SetTransparent(true);
    line.SetCaption(text);
    // The new label is already counted, hence the minus 1: the four tops are 36, 60, 84 and 108,
    // and the last line ends at 132 of the window's 150.
    line.Move(kMargin, kFirstTop + kLinePitch * (lbLines.Count() - 1), kWidth - 2 * kMargin,
              kLinePitch);
    line.SetVisible(true);
}

}  // namespace bm
