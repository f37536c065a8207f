/*
 * Builds the help window, whose texts stay as the constructor wrote them. The constructor centres
 * the window over its parent, paints the title into the strip, loads the close button and then
 * adds the labels from top to bottom. Texts are fetched by counting on from the first id of a
 * series, so the ids of a series must stay consecutive. Afterwards the event handlers only drag or
 * close the window.
 */
#include "screens/frm_help.h"

#include "platform/input.h"
#include "platform/placement.h"
#include "platform/window_system.h"

namespace bm {
namespace {

constexpr Color kTitleStripColor = 0x404040;
constexpr int kStripHeight = 24;
constexpr int kCloseButtonWidth = 55;
constexpr int kCloseButtonHeight = 18;
// The sixth picture of the menu-button sheet is the close caption.
constexpr int kCloseSpriteX = 275;

// The faces and sizes: 10.5 points is 14 pixels at 96 dots per inch.
constexpr char16_t kFace[] = u"MS UI Gothic";
constexpr double kLinePoints = 10.5;
constexpr double kHeadingPoints = 12;

// The layout, in window pixels.
constexpr int kMargin = 24;
constexpr int kLinePitch = 20;
constexpr int kHeadingHeight = 24;
constexpr int kRulesTop = 36;
// With eight rules the controls start at 36 + 24 + 8 * 20 + 12 = 232. Twelve control lines under
// their heading then end at 232 + 24 + 12 * 20 = 496, leaving 16 of the window's 512 pixels, so
// another line needs a larger kHeight.
constexpr int kControlsTop = kRulesTop + kHeadingHeight + kHelpRules * kLinePitch + 12;
constexpr int kKeysWidth = 184;
constexpr int kLinesRight = frmHelp::kWidth - kMargin;

}  // namespace

frmHelp::frmHelp(WindowSystem& system, const Surface& PicEnd, const Window& over, Language language)
    : Window(system, {0, 0, kWidth, kHeight}, kBackground),
      PicUpMenu(*this, {0, 0, kWidth, kStripHeight}, kTitleStripColor),
      UcBtnClose([this](int) {
          auto button = std::make_unique<UcButton>(PicUpMenu);
          button->LoadSettings(TitleStripButtonSettings());
          button->Click.Connect([this] { Close(); });
          return button;
      }),
      lbHeadings([this](int) { return std::make_unique<Label>(*this); }),
      lbRules([this](int) { return std::make_unique<Label>(*this); }),
      lbKeys([this](int) { return std::make_unique<Label>(*this); }),
      lbDoes([this](int) { return std::make_unique<Label>(*this); }) {
    SetCaption(std::u16string(Text(TextId::HelpTitle, language)));
    SetShowInTaskbar(false);
    SetKeyPreview(true);
    // Half the size difference goes to each side: over a window 800 wide the left edge moves in by
    // (800 - 560) / 2 = 120. Over a smaller window the offset is negative and the centres still
    // meet.
    PlaceForm(*this, kWidth, kHeight, false, over.Left() + (over.Width() - kWidth) / 2,
              over.Top() + (over.Height() - kHeight) / 2);
    WriteTitle(language);
    SetUpCloseButton(PicEnd);

    const int width = kLinesRight - kMargin;
    AddLine(lbHeadings, TextId::HelpRulesHeading, language,
            {kMargin, kRulesTop, width, kHeadingHeight});
    for (int i = 0; i < kHelpRules; ++i) {
        const int top = kRulesTop + kHeadingHeight + kLinePitch * i;
        AddLine(lbRules, Nth(TextId::HelpRule1, i), language, {kMargin, top, width, kLinePitch});
    }
    AddLine(lbHeadings, TextId::HelpControlsHeading, language,
            {kMargin, kControlsTop, width, kHeadingHeight});
    for (int i = 0; i < kHelpControls; ++i) {
        const int top = kControlsTop + kHeadingHeight + kLinePitch * i;
        AddLine(lbKeys, Nth(TextId::HelpKeys1, i), language,
                {kMargin, top, kKeysWidth, kLinePitch});
        // The right column starts at 24 + 184 = 208 and is 536 - 24 - 184 = 328 wide, so it ends
        // where the rules end.
        AddLine(lbDoes, Nth(TextId::HelpDoes1, i), language,
                {kMargin + kKeysWidth, top, kLinesRight - kMargin - kKeysWidth, kLinePitch});
    }

    Events().KeyDown.Connect([this](KeyArgs& args) {
        if (args.keyCode == key::kEscape) Close();
    });
    PicUpMenu.Events().MouseDown.Connect([this](const MouseArgs&) { DragWindow(*this); });
    // The window manager's close button closes this window only, as its own button does.
    CloseRequested.Connect([this] { Close(); });
}

// The title is drawn into the strip's own image, not put on a label, so a press on the words still
// reaches the strip and drags the window.
void frmHelp::WriteTitle(Language language) {
    FontAttributes font{kFace, kHeadingPoints, true, false};
    const std::u16string_view title = Text(TextId::HelpTitle, language);
    const int height = System().Fonts().Measure(font, title).y;
    System().Fonts().Draw(PicUpMenu.Image(), 10, (kStripHeight - height) / 2, font, title, kWhite);
}

void frmHelp::SetUpCloseButton(const Surface& PicEnd) {
    UcButton& b = UcBtnClose.Load(0);
    b.SetForeColor(kWhite, kWhite, kWhite);
    // The move comes before SetButton, which is handed the button's position and size as they are
    // then. The left edge is 560 - 3 - 55 = 502.
    b.Move(kWidth - 3 - kCloseButtonWidth, 3, kCloseButtonWidth, kCloseButtonHeight);
    b.SetButton(&PicEnd, u"", kCloseSpriteX, 0, kCloseButtonWidth, kCloseButtonHeight, 6, 1, 0,
                std::int32_t{-1}, false, b.Left(), b.Top(), b.Width(), b.Height());
    b.SetVisible(true);
    b.iRefresh();
}

void frmHelp::AddLine(ControlArray<Label>& lines, TextId id, Language language, Rect at) {
    // Loading at the current count appends, so the call order fixes each label's index.
    Label& line = lines.Load(lines.Count());
    // The array's address, not the text id, decides the style: whatever goes into lbHeadings is
    // large and bold.
    const bool heading = &lines == &lbHeadings;
    line.Font().SetName(kFace);
    line.Font().SetSize(heading ? kHeadingPoints : kLinePoints);
    line.Font().SetBold(heading);
    line.SetTransparent(true);
    line.SetCaption(std::u16string(Text(id, language)));
    line.Move(at.left, at.top, at.width, at.height);
    line.SetVisible(true);
}

}  // namespace bm
