#include "platform/drawing_surface.h"

#include "platform/raster/raster.h"
#include "platform/window_system.h"

namespace bm {

DrawingSurface::DrawingSurface(Element* parent, Rect bounds, Color backColor)
    : Element(parent, bounds), image_(Width(), Height(), backColor), backColor_(backColor) {}

void DrawingSurface::Resized() {
    const int oldWidth = image_.Width();
    const int oldHeight = image_.Height();
    image_.Resize(Width(), Height());
    // New area shows the background, as a freshly grown surface does.
    FillBox(image_, oldWidth, 0, Width() - oldWidth, Height(), backColor_);
    FillBox(image_, 0, oldHeight, Width(), Height() - oldHeight, backColor_);
    onScreen_.reset();
}

void DrawingSurface::Cls() {
    image_.Fill(backColor_);
}

void DrawingSurface::Refresh() {
    onScreen_.reset();
    Invalidate();
}

void DrawingSurface::DrawOnScreen(const std::function<void(Surface&)>& paint) {
    if (!onScreen_) onScreen_ = image_;
    paint(*onScreen_);
    Invalidate();
}

void DrawingSurface::TextOutA(int x, int y, std::string_view bytes) {
    bm::TextOutA(image_, System().Fonts(), font_.Attributes(), foreColor_, x, y, bytes);
}

int DrawingSurface::DrawTextExA(const Rect& rect, std::string_view bytes, int flags) {
    return bm::DrawTextExA(image_, System().Fonts(), font_.Attributes(), foreColor_, rect, bytes,
                           flags);
}

Point DrawingSurface::GetTextExtentPoint32A(std::string_view bytes) const {
    return bm::GetTextExtentPoint32A(System().Fonts(), font_.Attributes(), bytes);
}

void DrawingSurface::Compose(Surface& screen, Point origin, const Rect& clip) const {
    const Surface& shown = onScreen_ ? *onScreen_ : image_;
    const Rect area = Intersect(clip, Rect{origin.x, origin.y, shown.Width(), shown.Height()});
    BitBlt(screen, area.left, area.top, area.width, area.height, shown, area.left - origin.x,
           area.top - origin.y);
}

}  // namespace bm
