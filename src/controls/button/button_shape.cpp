// Window shapes: rounded corners and region data. A shape keeps both the face and the pointer
// inside it: pixels outside show what lies below the button, and presses there miss it.
#include <span>

#include "controls/button/region_data.h"
#include "controls/button/ucbutton.h"
#include "platform/raster/raster.h"

namespace bm {

void UcButton::SetButtonMaru(std::int32_t a) {
    buttonMaru_ = a;
    Report("ButtonMaru");
    // 0 or less leaves whatever shape the window has.
    if (a <= 0) return;
    SetShape(Region::RoundRect(Width(), Height(), a, a));
    iRefresh();
}

void UcButton::SetRGN(RegionValue vNewValue) {
    rgn_ = std::move(vNewValue);
    Report("RGN");
    if (LengthInCharacters(rgn_) > 10) ApplyRegionData(rgn_);
}

// Data that is not a byte block, or not valid region data, leaves the full rectangle.
void UcButton::ApplyRegionData(const RegionValue& data) {
    const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&data);
    if (!bytes) return SetShape(std::nullopt);
    // Whole characters only: an odd last byte is left out.
    const std::size_t count = 2 * LengthInCharacters(data);
    SetShape(BuildRegionFromData(std::span(*bytes).first(count)));
}

void UcButton::SetShape(std::optional<Region> shape) {
    shape_ = std::move(shape);
    Invalidate();
}

bool UcButton::HitsAt(int x, int y) const {
    return !shape_ || shape_->Contains(x, y);
}

void UcButton::Compose(Surface& screen, Point origin, const Rect& clip) const {
    if (!shape_) return DrawingSurface::Compose(screen, origin, clip);
    const Rect area = Intersect(clip, Rect{origin.x, origin.y, Width(), Height()});
    if (area.Empty()) return;
    Surface below(area.width, area.height);
    BitBlt(below, 0, 0, area.width, area.height, screen, area.left, area.top);
    DrawingSurface::Compose(screen, origin, clip);
    for (int y = area.top; y < area.Bottom(); ++y) {
        for (int x = area.left; x < area.Right(); ++x) {
            if (!shape_->Contains(x - origin.x, y - origin.y)) {
                screen.SetPixel(x, y, below.Pixel(x - area.left, y - area.top));
            }
        }
    }
}

}  // namespace bm
