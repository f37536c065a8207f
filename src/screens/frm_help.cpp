/*
 * Lays out the help window once, in its constructor: a heading and the rules, then a heading and
 * one row of two labels for each control. The number of control rows sets the window's height, so
 * the rows are fetched before anything is placed. AddLine makes all the labels, and nothing
 * changes them here afterwards except closing the window.
 */
#include "screens/frm_help.h"

#include "platform/input.h"
#include "platform/placement.h"
#include "platform/window_system.h"
#include "screens/main_keys.h"

namespace bm {
namespace {

// The faces and sizes: 10.5 points is 14 pixels at 96 dots per inch.
constexpr char16_t kFace[] = u"MS UI Gothic";
constexpr double kLinePoints = 10.5;
constexpr double kHeadingPoints = 12;

// The layout, in window pixels.
constexpr int kMargin = 24;
constexpr int kBottomMargin = 16;
constexpr int kLinePitch = 20;
constexpr int kHeadingHeight = 24;
constexpr int kRulesTop = 36;
// The second block starts 12 pixels below the last rule: 36 + 24 + 12 is 72, plus 20 for each
// rule, so 5 rules would put it at 172.
constexpr int kControlsTop = kRulesTop + kHeadingHeight + kHelpRules * kLinePitch + 12;
constexpr int kKeysWidth = 184;
constexpr int kLinesRight = frmHelp::kWidth - kMargin;

// Must follow the same steps as the loop over the rows in the constructor: a heading of 24, 20 a
// row, then the bottom margin. Ten rows would take 24 + 200 + 16 = 240 pixels below kControlsTop.
int HeightFor(std::size_t controlRows) {
    return kControlsTop + kHeadingHeight + kLinePitch * static_cast<int>(controlRows) +
           kBottomMargin;
}

}  // namespace

// The base class needs the height before the body runs, so ControlRows is called both here and in
// the body; the two calls must give the same number of rows, or the window is built and placed
// with different heights.
frmHelp::frmHelp(WindowSystem& system, const Surface& PicEnd, const Window& over, Language language)
    : Window(system, {0, 0, kWidth, HeightFor(ControlRows(language).size())}, kBackground),
      titleStrip(*this, kWidth, PicEnd),
      lbHeadings([this](int) { return std::make_unique<Label>(*this); }),
      lbRules([this](int) { return std::make_unique<Label>(*this); }),
      lbKeys([this](int) { return std::make_unique<Label>(*this); }),
      lbDoes([this](int) { return std::make_unique<Label>(*this); }) {
    SetCaption(TextWith(TextId::WindowTitle, language, Text(TextId::HelpTitle, language)));
    SetShowInTaskbar(false);
    // A dialog of the main window: the desktop keeps it in front of it.
    SetOwner(&over);
    SetKeyPreview(true);
    const std::vector<ControlRow> rows = ControlRows(language);
    const int height = HeightFor(rows.size());
    PlaceForm(*this, kWidth, height, false, over.Left() + (over.Width() - kWidth) / 2,
              over.Top() + (over.Height() - height) / 2);
    titleStrip.WriteTitle(Text(TextId::HelpTitle, language), kHeadingPoints);
    titleStrip.ShowCloseButton();

    const int width = kLinesRight - kMargin;
    AddLine(lbHeadings, Text(TextId::HelpRulesHeading, language),
            {kMargin, kRulesTop, width, kHeadingHeight});
    for (int i = 0; i < kHelpRules; ++i) {
        // The first rule starts right under its heading, at 60, the next at 80.
        const int top = kRulesTop + kHeadingHeight + kLinePitch * i;
        AddLine(lbRules, Text(Nth(TextId::HelpRule1, i), language),
                {kMargin, top, width, kLinePitch});
    }
    AddLine(lbHeadings, Text(TextId::HelpControlsHeading, language),
            {kMargin, kControlsTop, width, kHeadingHeight});
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int top = kControlsTop + kHeadingHeight + kLinePitch * static_cast<int>(i);
        AddLine(lbKeys, rows[i].keys, {kMargin, top, kKeysWidth, kLinePitch});
        // Both labels of a row share the index and the top. The keys reach from 24 to 208, and
        // this text takes the remaining 328 pixels, up to 536.
        AddLine(lbDoes, Text(rows[i].does, language),
                {kMargin + kKeysWidth, top, kLinesRight - kMargin - kKeysWidth, kLinePitch});
    }

    Events().KeyDown.Connect([this](KeyArgs& args) {
        if (args.keyCode == key::kEscape) Close();
    });
    // The window manager's close button closes this window only, as its own button does.
    CloseRequested.Connect([this] { Close(); });
}

void frmHelp::AddLine(ControlArray<Label>& lines, std::u16string_view text, Rect at) {
    Label& line = lines.Load(lines.Count());
    // The array's address decides the style, so headings have to be added through lbHeadings
    // itself; lines of another array come out plain.
    const bool heading = &lines == &lbHeadings;
    line.Font().SetName(kFace);
    line.Font().SetSize(heading ? kHeadingPoints : kLinePoints);
    line.Font().SetBold(heading);
    line.SetTransparent(true);
    line.SetCaption(std::u16string(text));
    line.Move(at.left, at.top, at.width, at.height);
    line.SetVisible(true);
}

}  // namespace bm
