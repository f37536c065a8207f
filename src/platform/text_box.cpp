#include "platform/text_box.h"

#include "platform/control_look.h"
#include "platform/window_system.h"
#include "util/cp932.h"

namespace bm {

namespace {
constexpr int kTextIndent = 3;
constexpr int kBackspace = 8;
}  // namespace

TextBox::TextBox(Element& parent, Rect bounds, std::u16string text)
    : Element(&parent, bounds), text_(std::move(text)) {
    font_.FontChanged.Connect([this](std::string_view) { Invalidate(); });
    Events().KeyPress.Connect([this](CharArgs& args) { Type(args.keyAscii); });
}

void TextBox::SetText(std::u16string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Invalidate();
    Change.Raise();
}

void TextBox::Type(int code) {
    if (code == kBackspace) {
        if (!text_.empty()) SetText(text_.substr(0, text_.size() - 1));
        return;
    }
    if (code < 0x20) return;  // other control characters type nothing
    // The code of a two-byte character holds its lead byte above its trail byte.
    std::string bytes;
    if (code > 0xFF) bytes.push_back(static_cast<char>(code >> 8));
    bytes.push_back(static_cast<char>(code & 0xFF));
    SetText(text_ + FromCp932(bytes));
}

void TextBox::Compose(Surface& screen, Point origin, const Rect& clip) const {
    Surface look(Width(), Height(), kWindowColor);
    const FontEngine& fonts = System().Fonts();
    const int textTop = (Height() - fonts.Measure(font_.Attributes(), text_).y) / 2;
    fonts.Draw(look, kTextIndent, textTop, font_.Attributes(), text_, kTextColor);
    // The border stays over text too long for the box.
    DrawEdge(look, {0, 0, Width(), Height()}, Edge::Sunken);
    PutLook(screen, origin, clip, look);
}

}  // namespace bm
