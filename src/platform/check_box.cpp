#include "platform/check_box.h"

#include "platform/control_look.h"
#include "platform/raster/raster.h"
#include "platform/window_system.h"

namespace bm {

namespace {
constexpr int kBoxSize = 13;
constexpr int kCaptionLeft = kBoxSize + 4;

// The tick: seven columns three pixels tall, down to the third column and up to the seventh.
void DrawTick(Surface& look, int left, int top) {
    constexpr int kDrop[] = {2, 3, 4, 3, 2, 1, 0};
    for (int column = 0; column < 7; ++column)
        FillBox(look, left + column, top + kDrop[column], 1, 3, kTextColor);
}
}  // namespace

CheckBox::CheckBox(Element& parent, Rect bounds, std::u16string caption)
    : Element(&parent, bounds), caption_(std::move(caption)) {
    font_.FontChanged.Connect([this](std::string_view) { Invalidate(); });
    // Connected first, so the container's Click handlers see the new value.
    Events().Click.Connect([this] { SetValue(!value_); });
    // A quick second click reaches the framework as a double-click; it toggles the box again.
    Events().DblClick.Connect([this] { Events().Click.Raise(); });
}

void CheckBox::SetValue(bool ticked) {
    value_ = ticked;
    Invalidate();
}

void CheckBox::SetCaption(std::u16string caption) {
    caption_ = std::move(caption);
    Invalidate();
}

void CheckBox::Compose(Surface& screen, Point origin, const Rect& clip) const {
    Surface look(Width(), Height(), kFaceColor);
    const int boxTop = (Height() - kBoxSize) / 2;
    FillBox(look, 0, boxTop, kBoxSize, kBoxSize, kWindowColor);
    DrawEdge(look, {0, boxTop, kBoxSize, kBoxSize}, Edge::Sunken);
    if (value_) DrawTick(look, 3, boxTop + 3);
    const FontEngine& fonts = System().Fonts();
    const int textTop = (Height() - fonts.Measure(font_.Attributes(), caption_).y) / 2;
    fonts.Draw(look, kCaptionLeft, textTop, font_.Attributes(), caption_, kTextColor);
    PutLook(screen, origin, clip, look);
}

}  // namespace bm
