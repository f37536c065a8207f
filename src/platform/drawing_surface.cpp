/*
 * Keeps a persistent image and, over it, a list of patches drawn straight onto the screen.
 * Compose() rebuilds the surface's look by painting the image first and then the patches in the
 * order drawn. The image stays a size and one colour until Image() is called, and the text drawing
 * calls do so. Resizing or refreshing drops the patches.
 */
#include "platform/drawing_surface.h"

#include "platform/raster/raster.h"
#include "platform/window_system.h"

#include <utility>

namespace bm {

DrawingSurface::DrawingSurface(Element* parent, Rect bounds, Color backColor)
    : Element(parent, bounds),
      imageWidth_(Width()),
      imageHeight_(Height()),
      imageColor_(backColor),
      backColor_(backColor) {}

Surface& DrawingSurface::Image() {
    if (!image_) image_.emplace(imageWidth_, imageHeight_, imageColor_);
    return *image_;
}

const Surface& DrawingSurface::Image() const {
    // Composing goes through ComposeImage() instead, which doesn't make the image.
    if (!image_) image_.emplace(imageWidth_, imageHeight_, imageColor_);
    return *image_;
}

void DrawingSurface::Resized() {
    onScreen_.clear();
    // Grown in the background colour: an image of that colour alone stays unmade.
    if (!image_ && imageColor_ == backColor_) {
        imageWidth_ = Width();
        imageHeight_ = Height();
        return;
    }
    // Made here at the old size and in its old colour, so only the added strips take backColor_.
    // Growing 100x80 to 120x90 fills 20x90 at x = 100, then 120x10 at y = 80.
    Surface& image = Image();
    const int oldWidth = image.Width();
    const int oldHeight = image.Height();
    image.Resize(Width(), Height());
    // New area shows the background, as a freshly grown surface does.
    FillBox(image, oldWidth, 0, Width() - oldWidth, Height(), backColor_);
    FillBox(image, 0, oldHeight, Width(), Height() - oldHeight, backColor_);
    imageWidth_ = Width();
    imageHeight_ = Height();
}

void DrawingSurface::Cls() {
    if (image_)
        image_->Fill(backColor_);
    else
        imageColor_ = backColor_;
}

void DrawingSurface::Refresh() {
    onScreen_.clear();
    Invalidate();
}

void DrawingSurface::Refresh(const Rect& area) {
    // What was drawn straight onto the screen is replaced by the image under it.
    for (const Patch& patch : std::exchange(onScreen_, {})) Invalidate(patch.area);
    Invalidate(area);
}

void DrawingSurface::DrawOnScreen(const Rect& area, const std::function<void(Surface&)>& paint) {
    // Returns before an empty patch could be stored.
    if (area.Empty()) return;
    paint(PatchFor(area).pixels);
    Invalidate(area);
}

// The frames of an animation draw one area over and over: they share its patch.
DrawingSurface::Patch& DrawingSurface::PatchFor(const Rect& area) {
    // Only the last patch is reused: an earlier one of the same area may lie under later patches,
    // which would hide new drawing.
    if (!onScreen_.empty() && onScreen_.back().area == area) return onScreen_.back();
    Surface shown(area.width, area.height);
    // The negative origin brings the area's corner to (0, 0): for an area at (30, 40), surface
    // pixel (35, 42) lands on (5, 2).
    Compose(shown, {-area.left, -area.top}, {0, 0, area.width, area.height});
    return onScreen_.emplace_back(Patch{area, std::move(shown)});
}

void DrawingSurface::TextOutA(int x, int y, std::string_view bytes) {
    bm::TextOutA(Image(), System().Fonts(), font_.Attributes(), foreColor_, x, y, bytes);
}

int DrawingSurface::DrawTextExA(const Rect& rect, std::string_view bytes, int flags) {
    return bm::DrawTextExA(Image(), System().Fonts(), font_.Attributes(), foreColor_, rect, bytes,
                           flags);
}

Point DrawingSurface::GetTextExtentPoint32A(std::string_view bytes) const {
    return bm::GetTextExtentPoint32A(System().Fonts(), font_.Attributes(), bytes);
}

void DrawingSurface::Compose(Surface& screen, Point origin, const Rect& clip) const {
    ComposeImage(screen, origin, clip);
    for (const Patch& patch : onScreen_) {
        const Rect place = patch.area.Offset(origin.x, origin.y);
        const Rect area = Intersect(clip, place);
        // The source offset skips what the clip cuts off: a patch placed at x = 10 and clipped
        // from x = 15 is read from its column 5.
        BitBlt(screen, area.left, area.top, area.width, area.height, patch.pixels,
               area.left - place.left, area.top - place.top);
    }
}

void DrawingSurface::ComposeImage(Surface& screen, Point origin, const Rect& clip) const {
    if (!image_) {
        const Rect area = Intersect(clip, Rect{origin.x, origin.y, imageWidth_, imageHeight_});
        FillBox(screen, area.left, area.top, area.width, area.height, imageColor_);
        return;
    }
    const Rect area = Intersect(clip, Rect{origin.x, origin.y, image_->Width(), image_->Height()});
    BitBlt(screen, area.left, area.top, area.width, area.height, *image_, area.left - origin.x,
           area.top - origin.y);
}

}  // namespace bm
