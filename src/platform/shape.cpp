/*
 * Draws a frame by XOR into the composed screen. The setters only store a value and invalidate;
 * Compose later walks the bands near the shape's sides and lets OnOutline decide on each pixel
 * there.
 */
#include "platform/shape.h"

#include <algorithm>
#include <cmath>

#include "platform/raster/raster.h"
#include "platform/window_system.h"

namespace bm {

Shape::Shape(Element& parent, Rect bounds) : Element(&parent, bounds) {}

void Shape::SetShape(Kind kind) {
    kind_ = kind;
    Invalidate();
}

void Shape::SetBorderStyle(Style style) {
    style_ = style;
    Invalidate();
}

void Shape::SetBorderColor(Color color) {
    borderColor_ = color;
    Invalidate();
}

void Shape::SetBorderWidth(int width) {
    // A width of 0, also the result of a negative one, leaves a rectangle with no outline pixels.
    borderWidth_ = std::max(0, width);
    Invalidate();
}

bool Shape::OnOutline(int x, int y) const {
    const int w = Width();
    const int h = Height();
    if (x < 0 || y < 0 || x >= w || y >= h) return false;
    if (kind_ == Kind::RoundedRectangle) return OnRoundedOutline(x, y);
    const int b = borderWidth_;
    return x < b || y < b || x >= w - b || y >= h - b;
}

// The corners are quarter circles of radius min(width, height) / 4; a pixel is on an arc when the
// circle passes within half a pixel of its centre.
bool Shape::OnRoundedOutline(int x, int y) const {
    const int w = Width();
    const int h = Height();
    const int r = std::min(w, h) / 4;
    const bool left = x < r;
    const bool right = x >= w - r;
    const bool top = y < r;
    const bool bottom = y >= h - r;
    // Outside the corner squares only the outermost pixels count. A side under 4 pixels makes r 0,
    // which leaves a plain frame.
    if (!((left || right) && (top || bottom))) return x == 0 || y == 0 || x == w - 1 || y == h - 1;
    // For a 40 x 40 shape r is 10, so centre and radius are both 9.5: pixel (0, 9) lies about 9.51
    // away and is on the arc, (0, 0) about 13.4 away and is not.
    const double cx = left ? r - 0.5 : w - r - 0.5;
    const double cy = top ? r - 0.5 : h - r - 0.5;
    const double distance = std::hypot(x - cx, y - cy);
    return std::abs(distance - (r - 0.5)) <= 0.5;
}

void Shape::Compose(Surface& screen, Point origin, const Rect& clip) const {
    const Rect area = Intersect(clip, Rect{origin.x, origin.y, Width(), Height()});
    // Between the top and bottom bands the outline lies within `edge` pixels of the sides.
    const int edge = kind_ == Kind::RoundedRectangle ? std::max(1, std::min(Width(), Height()) / 4)
                                                     : borderWidth_;
    const auto invert = [&](int y, int from, int to) {
        for (int x = std::max(from, area.left); x < std::min(to, area.Right()); ++x) {
            const int sx = x - origin.x;
            const int sy = y - origin.y;
            // Counted from the shape's corner, so the dots don't depend on the clip or on where
            // the shape stands.
            if (style_ == Style::Dot && (sx + sy) % 2 != 0) continue;
            if (OnOutline(sx, sy)) screen.SetPixel(x, y, screen.Pixel(x, y) ^ borderColor_);
        }
    };
    for (int y = area.top; y < area.Bottom(); ++y) {
        const int sy = y - origin.y;
        if (sy < edge || sy >= Height() - edge) {
            invert(y, area.left, area.Right());
        } else {
            invert(y, origin.x, origin.x + edge);
            // The right band never starts before the left one ends, since a pixel inverted twice
            // would vanish: with width 5 and edge 3 it starts at 3, not 2.
            invert(y, std::max(origin.x + edge, origin.x + Width() - edge), origin.x + Width());
        }
    }
}

}  // namespace bm
