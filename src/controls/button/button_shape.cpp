// Window shapes: rounded corners and region data. A shape keeps both the face and the pointer
// inside it: pixels outside show what lies below the button, and presses there miss it.
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "controls/button/region_data.h"
#include "controls/button/uc_button.h"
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
    // Mark the shape's pixels once per rectangle, then put back what lay below everywhere else.
    std::vector<char> inside(static_cast<std::size_t>(area.width) * area.height, 0);
    for (const RegionRect& r : shape_->Rects()) {
        // In 64 bits: region data may hold rectangles as wide as the whole 32-bit range.
        const auto left = std::max<std::int64_t>(std::int64_t{r.left} + origin.x, area.left);
        const auto right = std::min<std::int64_t>(std::int64_t{r.right} + origin.x, area.Right());
        const auto top = std::max<std::int64_t>(std::int64_t{r.top} + origin.y, area.top);
        const auto bottom =
            std::min<std::int64_t>(std::int64_t{r.bottom} + origin.y, area.Bottom());
        if (left >= right) continue;
        for (auto y = top; y < bottom; ++y) {
            const auto row = inside.begin() + (y - area.top) * area.width;
            std::fill(row + (left - area.left), row + (right - area.left), 1);
        }
    }
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            if (!inside[static_cast<std::size_t>(y) * area.width + x]) {
                screen.SetPixel(area.left + x, area.top + y, below.Pixel(x, y));
            }
        }
    }
}

}  // namespace bm
