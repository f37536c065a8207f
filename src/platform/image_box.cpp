/*
 * Draws a shared picture unscaled from the element's top-left corner, and hands manual drags to
 * the window system, which knows the current source.
 */
#include "platform/image_box.h"

#include <algorithm>

#include "platform/raster/raster.h"
#include "platform/window_system.h"

namespace bm {

ImageBox::ImageBox(Element& parent, Rect bounds) : Element(&parent, bounds) {}

void ImageBox::SetPicture(std::shared_ptr<const Surface> picture) {
    picture_ = std::move(picture);
    Invalidate();
}

void ImageBox::BeginDrag() {
    System().BeginDrag(*this);
}
void ImageBox::EndDrag() {
    // A drag begun by another element is left running.
    if (System().DragSource() == this) System().EndDrag();
}

void ImageBox::Compose(Surface& screen, Point origin, const Rect& clip) const {
    if (!picture_) return;
    const Rect area = Intersect(clip, Rect{origin.x, origin.y, std::min(Width(), picture_->Width()),
                                           std::min(Height(), picture_->Height())});
    // The source offset keeps a partial redraw aligned: with origin.x 100 and area.left 110,
    // copying starts at picture column 10.
    BitBlt(screen, area.left, area.top, area.width, area.height, *picture_, area.left - origin.x,
           area.top - origin.y);
}

}  // namespace bm
