#include "platform/control_look.h"

#include "platform/raster/raster.h"

namespace bm {
namespace {

// A one-pixel outline: top and left in one colour, bottom and right in another.
void Outline(Surface& look, const Rect& box, Color topLeft, Color bottomRight) {
    if (box.Empty()) return;
    FillBox(look, box.left, box.top, box.width, 1, topLeft);
    FillBox(look, box.left, box.top, 1, box.height, topLeft);
    FillBox(look, box.left, box.Bottom() - 1, box.width, 1, bottomRight);
    FillBox(look, box.Right() - 1, box.top, 1, box.height, bottomRight);
}

Rect Inset(const Rect& box) {
    return {box.left + 1, box.top + 1, box.width - 2, box.height - 2};
}

}  // namespace

void DrawEdge(Surface& look, const Rect& box, Edge edge) {
    switch (edge) {
        case Edge::Raised:
            Outline(look, box, kHighlightColor, kDarkShadowColor);
            Outline(look, Inset(box), kFaceColor, kShadowColor);
            break;
        case Edge::Sunken:
            Outline(look, box, kShadowColor, kHighlightColor);
            Outline(look, Inset(box), kDarkShadowColor, kFaceColor);
            break;
        case Edge::Etched:
            // A shadow line with a light line one pixel below and to the right of it.
            Outline(look, {box.left + 1, box.top + 1, box.width - 1, box.height - 1},
                    kHighlightColor, kHighlightColor);
            Outline(look, {box.left, box.top, box.width - 1, box.height - 1}, kShadowColor,
                    kShadowColor);
            break;
    }
}

void PutLook(Surface& screen, Point origin, const Rect& clip, const Surface& look) {
    const Rect area = Intersect(clip, Rect{origin.x, origin.y, look.Width(), look.Height()});
    BitBlt(screen, area.left, area.top, area.width, area.height, look, area.left - origin.x,
           area.top - origin.y);
}

}  // namespace bm
