/*
 * Hands its parent, bounds and background colour straight to DrawingSurface.
 */
#include "platform/picture_box.h"

namespace bm {

PictureBox::PictureBox(Element& parent, Rect bounds, Color backColor)
    : DrawingSurface(&parent, bounds, backColor) {}

}  // namespace bm
