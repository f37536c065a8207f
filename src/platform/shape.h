#pragma once

#include "platform/element.h"

namespace bm {

// A shape outline (`Shp...`): a rectangle or rounded-rectangle frame drawn by XOR over what lies
// below it, so drawing it twice restores the picture. It takes no input.
class Shape : public Element {
  public:
    enum class Kind { Rectangle, RoundedRectangle };
    // A dotted outline inverts every other pixel of it (those whose x + y is even).
    enum class Style { Solid, Dot };

    explicit Shape(Element& parent, Rect bounds = {});

    Kind GetKind() const { return kind_; }
    void SetShape(Kind kind);
    Style BorderStyle() const { return style_; }
    void SetBorderStyle(Style style);
    Color BorderColor() const { return borderColor_; }
    void SetBorderColor(Color color);
    // The width of a rectangle's frame; a rounded outline is one pixel wide.
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);
    bool TakesPointer() const override { return false; }
    // Whether the outline passes through (x, y) of the shape (before dotting).
    bool OnOutline(int x, int y) const;

    void Compose(Surface& screen, Point origin, const Rect& clip) const override;

  private:
    bool OnRoundedOutline(int x, int y) const;

    Kind kind_ = Kind::Rectangle;
    Style style_ = Style::Solid;
    Color borderColor_ = kWhite;
    int borderWidth_ = 1;
};

}  // namespace bm
