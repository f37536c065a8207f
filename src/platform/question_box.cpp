/*
 * Builds a Yes/No window sized from its measured texts, runs it modally and reports the choice.
 * Construction creates the controls, lays them out and connects the handlers; PlaceOver relies on
 * the size found there, and Ask then shows the box. Keys, button clicks and the close request all
 * end in Answer, which stores the result in yes_ and closes the window, after which Ask returns
 * it.
 */
#include "platform/question_box.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/control_look.h"
#include "platform/placement.h"
#include "platform/window_system.h"

namespace bm {
namespace {

constexpr Color kStripColor = 0x282121;  // the dark of the game's title strips
constexpr int kEdge = 2;                 // the box's raised border
// The strip's full height includes the top border, so kEdge cancels out in kTextTop: the text
// starts 14 pixels below kTitleStripHeight.
constexpr int kStripHeight = kTitleStripHeight - kEdge;
constexpr int kTitleLeft = 6;
constexpr int kMargin = 12;
constexpr int kTextTop = kEdge + kStripHeight + 14;
constexpr int kTextToButtons = 16;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 8;
constexpr int kCaptionPadding = 16;  // a caption wider than the button widens both
constexpr int kMinWidth = 200;

// The text in lines no wider than `width`: at its line breaks, and where a line would grow wider,
// at its last space when the rest fits, or else before the character that does not fit (Japanese
// has no spaces between words). A line of one character stays whatever its width.
std::vector<std::u16string> WrapLines(const FontEngine& fonts, const FontAttributes& font,
                                      std::u16string_view text, int width) {
    std::vector<std::u16string> lines;
    std::u16string line;
    // The extra pass at i == size() flushes the last line, so an empty text gives one empty line
    // and a final line break adds one.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == u'\n') {
            lines.push_back(std::move(line));
            // A moved-from string has an unspecified value, so it is cleared before reuse.
            line.clear();
            continue;
        }
        // Dropping the carriage return makes CR LF a single break.
        if (text[i] == u'\r') continue;
        line += text[i];
        // Accepting a lone character guarantees progress when even one is too wide, and keeps
        // size() - 2 below from wrapping round.
        if (line.size() == 1 || fonts.Measure(font, line).x <= width) continue;
        // The search skips the character just added. A space at index 0 does not count, since
        // cutting there would give an empty line. If the d of "ab cd" does not fit, the space at 2
        // is found, "ab" is stored and "cd" carries on.
        const std::size_t space = line.rfind(u' ', line.size() - 2);
        const bool atSpace = space != std::u16string::npos && space > 0 &&
                             fonts.Measure(font, line.substr(space + 1)).x <= width;
        const std::size_t cut = atSpace ? space : line.size() - 1;
        lines.push_back(line.substr(0, cut));
        // The space at a cut is dropped; without one, the character that did not fit starts the
        // next line.
        line.erase(0, atSpace ? cut + 1 : cut);
    }
    return lines;
}

}  // namespace

// Compose draws the frame only with the focus, so gaining or losing it has to trigger a repaint.
DefaultButton::DefaultButton(Element& parent, std::u16string caption)
    : CommandButton(parent, {}, std::move(caption)) {
    Events().GotFocus.Connect([this] { Invalidate(); });
    Events().LostFocus.Connect([this] { Invalidate(); });
}

// The base button is drawn first, because the focus marks go on top of its face.
void DefaultButton::Compose(Surface& screen, Point origin, const Rect& clip) const {
    CommandButton::Compose(screen, origin, clip);
    if (!HasFocus()) return;
    // Limiting the marks to both the clip and the button keeps them from painting over neighbours.
    const Rect area = Intersect(clip, {origin.x, origin.y, Width(), Height()});
    const auto put = [&](int x, int y) {
        if (area.Contains(x, y)) screen.SetPixel(x, y, kDarkShadowColor);
    };
    const Rect frame{origin.x, origin.y, Width(), Height()};
    // The dotted frame lies 4 pixels in from each side. At the usual 75 x 23 it measures 67 x 15;
    // with odd sizes the even offsets reach both ends, so all four corners get a dot.
    const Rect dots{origin.x + 4, origin.y + 4, Width() - 8, Height() - 8};
    for (int x = 0; x < frame.width; ++x) {
        put(frame.left + x, frame.top);
        put(frame.left + x, frame.Bottom() - 1);
        if (x < dots.width && x % 2 == 0) {
            put(dots.left + x, dots.top);
            put(dots.left + x, dots.Bottom() - 1);
        }
    }
    for (int y = 0; y < frame.height; ++y) {
        put(frame.left, frame.top + y);
        put(frame.Right() - 1, frame.top + y);
        if (y < dots.height && y % 2 == 0) {
            put(dots.left, dots.top + y);
            put(dots.Right() - 1, dots.top + y);
        }
    }
}

// The starting size is provisional, as LayOut sets the final one. The title is a child of the
// strip and so must be constructed after it.
QuestionBox::QuestionBox(WindowSystem& system, const Question& question)
    : Window(system, {0, 0, kMinWidth, kTextTop}, kFaceColor),
      lbStrip(*this),
      lbTitle(lbStrip, {}),
      cmdYes(*this, question.yes),
      cmdNo(*this, question.no) {
    SetCaption(question.title);
    SetShowInTaskbar(false);
    SetKeyPreview(true);
    lbStrip.SetBackColor(kStripColor);
    lbTitle.SetCaption(question.title);
    lbTitle.SetTransparent(true);
    lbTitle.SetForeColor(kWhite);
    // Bold has to be set before LayOut, which measures the title in this font.
    lbTitle.Font().SetBold(true);
    LayOut(question);

    Events().KeyDown.Connect([this](KeyArgs& args) { Form_KeyDown(args); });
    // The title covers part of the strip, so both labels must start the drag.
    for (Label* strip : {&lbStrip, &lbTitle}) {
        strip->SetDragsWindow(true);
        strip->Events().MouseDown.Connect([this](const MouseArgs&) { DragWindow(*this); });
    }
    cmdYes.Events().Click.Connect([this] { Answer(true); });
    cmdNo.Events().Click.Connect([this] { Answer(false); });
    // The window manager's close button on the question answers it, as Escape does.
    CloseRequested.Connect([this] { Answer(false); });
}

// Measures everything first, then sizes the window, paints it and places the controls. It appends
// to lbText, so it is meant to run once per box.
void QuestionBox::LayOut(const Question& question) {
    const FontEngine& fonts = System().Fonts();
    const FontAttributes textFont;
    const std::vector<std::u16string> lines =
        WrapLines(fonts, textFont, question.text, kMaxTextWidth);
    // Only the height matters here; blank lines take up the same height as the others.
    const int lineHeight = fonts.Measure(textFont, u"").y;
    int textWidth = 0;
    for (const std::u16string& line : lines)
        textWidth = std::max(textWidth, fonts.Measure(textFont, line).x);
    // Both buttons share the width of the wider caption. Captions up to 59 pixels keep the
    // standard 75; one of 80 makes both 96.
    const int buttonWidth =
        kCaptionPadding + std::max({kButtonWidth - kCaptionPadding,
                                    fonts.Measure(cmdYes.Font().Attributes(), question.yes).x,
                                    fonts.Measure(cmdNo.Font().Attributes(), question.no).x});
    const Point title = fonts.Measure(lbTitle.Font().Attributes(), question.title);
    // The widest of four needs wins. Two standard buttons need 2 * 75 + 8 + 28 = 186, so the
    // minimum of 200 holds, while a text line of 400 gives 428.
    const int width = std::max({kMinWidth, textWidth + 2 * (kEdge + kMargin),
                                2 * buttonWidth + kButtonGap + 2 * (kEdge + kMargin),
                                title.x + 2 * (kEdge + kTitleLeft)});
    const int buttonsTop = kTextTop + lineHeight * static_cast<int>(lines.size()) + kTextToButtons;
    const int height = buttonsTop + kButtonHeight + kMargin + kEdge;

    // The window takes its final size before the background and border are drawn to that size.
    Move(Left(), Top(), width, height);
    Image().Fill(kFaceColor);
    DrawEdge(Image(), {0, 0, width, height}, Edge::Raised);
    lbStrip.Move(kEdge, kEdge, width - 2 * kEdge, kStripHeight);
    lbTitle.Move(kTitleLeft, (kStripHeight - title.y) / 2, title.x, title.y);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto& label = lbText.emplace_back(std::make_unique<Label>(*this));
        label->SetTransparent(true);
        label->SetCaption(lines[i]);
        label->Move(kEdge + kMargin, kTextTop + lineHeight * static_cast<int>(i),
                    fonts.Measure(textFont, lines[i]).x, lineHeight);
    }
    // Centres the pair: at width 200 with standard buttons, Yes starts at 21 and No at 104.
    const int buttonsLeft = (width - 2 * buttonWidth - kButtonGap) / 2;
    cmdYes.Move(buttonsLeft, buttonsTop, buttonWidth, kButtonHeight);
    cmdNo.Move(buttonsLeft + buttonWidth + kButtonGap, buttonsTop, buttonWidth, kButtonHeight);
}

void QuestionBox::PlaceOver(const Window* owner) {
    SetOwner(owner);
    // On the owner's display, or the pointer's without an owner.
    const Rect desktop = owner ? System().DisplayAt({owner->Left() + owner->Width() / 2,
                                                     owner->Top() + owner->Height() / 2})
                               : System().Desktop();
    const Rect around = owner ? owner->Bounds() : desktop;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires; a box wider than the desktop starts at its left edge. On a desktop from 0 to 1000,
    // a 200 wide box over an owner at 900, 100 wide, would start at 850 and is moved to 800.
    const int left = std::clamp(around.left + (around.width - Width()) / 2, desktop.left,
                                std::max(desktop.left, desktop.Right() - Width()));
    const int top = std::clamp(around.top + (around.height - Height()) / 2, desktop.top,
                               std::max(desktop.top, desktop.Bottom() - Height()));
    Move(left, top, Width(), Height());
}

// yes_ starts as false, so a first showing that ends without Answer counts as No.
bool QuestionBox::Ask() {
    cmdYes.SetFocus();
    ShowModal();
    return yes_;
}

void QuestionBox::Form_KeyDown(KeyArgs& args) {
    switch (args.keyCode) {
        case key::kReturn:
        case key::kSpace:
            // Anything other than focus on Yes answers No.
            Answer(cmdYes.HasFocus());
            break;
        case key::kEscape:
            Answer(false);
            break;
        case key::kTab:
        case key::kLeft:
        case key::kRight:
        case key::kUp:
        case key::kDown:
            // Two buttons: every step, either way, goes to the other one.
            (cmdYes.HasFocus() ? cmdNo : cmdYes).SetFocus();
            break;
        default:
            // Keys the box does not use leave here with their code intact; the handled ones have
            // it cleared below.
            return;
    }
    args.keyCode = 0;
}

void QuestionBox::Answer(bool yes) {
    // Stored before closing, because Ask reads it once the modal run ends.
    yes_ = yes;
    Close();
}

}  // namespace bm
