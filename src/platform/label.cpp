/*
 * Paints one caption over either a filled background or whatever the screen already shows there.
 * Each setter stores its value and invalidates the element, and a change made to the font does the
 * same through its event, so Compose only reads state.
 */
#include "platform/label.h"

#include "platform/raster/raster.h"
#include "platform/window_system.h"

namespace bm {

Label::Label(Element& parent, Rect bounds) : Element(&parent, bounds) {
    font_.FontChanged.Connect([this](std::string_view) { Invalidate(); });
}

void Label::SetCaption(std::u16string caption) {
    caption_ = std::move(caption);
    Invalidate();
}

void Label::SetForeColor(Color color) {
    foreColor_ = color;
    Invalidate();
}

void Label::SetBackColor(Color color) {
    backColor_ = color;
    Invalidate();
}

void Label::SetTransparent(bool transparent) {
    transparent_ = transparent;
    Invalidate();
}

void Label::Compose(Surface& screen, Point origin, const Rect& clip) const {
    const Rect area = Intersect(clip, Rect{origin.x, origin.y, Width(), Height()});
    if (area.Empty()) return;
    // Draw through an image of the label's own size, so the text is clipped to the label.
    Surface look(Width(), Height());
    // Starting from the screen's own pixels is what lets a transparent label keep its background
    // around the text.
    BitBlt(look, 0, 0, Width(), Height(), screen, origin.x, origin.y);
    if (!transparent_) look.Fill(backColor_);
    System().Fonts().Draw(look, 0, 0, font_.Attributes(), caption_, foreColor_);
    // Only the clipped part goes back, so pixels outside clip stay untouched.
    BitBlt(screen, area.left, area.top, area.width, area.height, look, area.left - origin.x,
           area.top - origin.y);
}

}  // namespace bm
