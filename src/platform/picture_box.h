#pragma once

#include "platform/drawing_surface.h"

namespace bm {

// A drawing surface (`Pic...`): takes focus when pressed and may hold child elements.
class PictureBox : public DrawingSurface {
  public:
    explicit PictureBox(Element& parent, Rect bounds = {}, Color backColor = 0xC0C0C0);
    bool CanFocus() const override { return true; }
};

}  // namespace bm
