#include "platform/frame.h"

#include "platform/control_look.h"
#include "platform/raster/raster.h"
#include "platform/window_system.h"

namespace bm {

namespace {
constexpr int kCaptionLeft = 8;  // where the caption starts along the top edge
constexpr int kCaptionGap = 2;   // face colour either side of the caption
}  // namespace

Frame::Frame(Element& parent, Rect bounds, std::u16string caption)
    : Element(&parent, bounds), caption_(std::move(caption)) {
    font_.FontChanged.Connect([this](std::string_view) { Invalidate(); });
}

void Frame::SetCaption(std::u16string caption) {
    caption_ = std::move(caption);
    Invalidate();
}

void Frame::Compose(Surface& screen, Point origin, const Rect& clip) const {
    const FontEngine& fonts = System().Fonts();
    const Point text = fonts.Measure(font_.Attributes(), caption_);
    Surface look(Width(), Height(), kFaceColor);
    // The groove runs through the middle of the caption's line.
    const int groove = text.y / 2;
    DrawEdge(look, {0, groove, Width(), Height() - groove}, Edge::Etched);
    if (!caption_.empty()) {
        FillBox(look, kCaptionLeft - kCaptionGap, 0, text.x + 2 * kCaptionGap, text.y, kFaceColor);
        fonts.Draw(look, kCaptionLeft, 0, font_.Attributes(), caption_, kTextColor);
    }
    PutLook(screen, origin, clip, look);
}

}  // namespace bm
