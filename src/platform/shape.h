#pragma once

#include "platform/element.h"

namespace bm {

// A shape outline (`Shp...`): a rectangle frame drawn by XOR over what lies below it, so drawing
// it twice restores the picture. It takes no input.
class Shape : public Element {
  public:
    explicit Shape(Element& parent, Rect bounds = {});

    Color BorderColor() const { return borderColor_; }
    void SetBorderColor(Color color);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);
    bool TakesPointer() const override { return false; }

    void Compose(Surface& screen, Point origin, const Rect& clip) const override;

  private:
    Color borderColor_ = kWhite;
    int borderWidth_ = 1;
};

}  // namespace bm
