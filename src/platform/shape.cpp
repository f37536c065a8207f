#include "platform/shape.h"

#include <algorithm>

#include "platform/raster/raster.h"
#include "platform/window_system.h"

namespace bm {

Shape::Shape(Element& parent, Rect bounds) : Element(&parent, bounds) {}

void Shape::SetBorderColor(Color color) {
    borderColor_ = color;
    Invalidate();
}

void Shape::SetBorderWidth(int width) {
    borderWidth_ = std::max(0, width);
    Invalidate();
}

void Shape::Compose(Surface& screen, Point origin, const Rect& clip) const {
    const int w = Width();
    const int h = Height();
    const int b = std::min({borderWidth_, (w + 1) / 2, (h + 1) / 2});
    // Top and bottom bands, then the sides between them: every frame pixel is inverted once.
    const Rect bands[] = {{0, 0, w, b},
                          {0, h - b, w, h > b ? b : 0},
                          {0, b, b, h - 2 * b},
                          {w - b, b, w > b ? b : 0, h - 2 * b}};
    for (const Rect& band : bands) {
        const Rect area = Intersect(clip, band.Offset(origin.x, origin.y));
        for (int y = area.top; y < area.Bottom(); ++y)
            for (int x = area.left; x < area.Right(); ++x)
                screen.SetPixel(x, y, screen.Pixel(x, y) ^ borderColor_);
    }
}

}  // namespace bm
