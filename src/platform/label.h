/*
 * Declares an element that keeps a caption with its colours and font and draws them on request.
 * The setters and the font's change event invalidate it, and Compose then paints from the stored
 * values.
 */
#pragma once

#include <string>

#include "platform/element.h"
#include "platform/font.h"

namespace bm {

// A text label (`lb...`). A transparent label draws only its text.
class Label : public Element {
  public:
    explicit Label(Element& parent, Rect bounds = {});

    const std::u16string& Caption() const { return caption_; }
    void SetCaption(std::u16string caption);
    Color ForeColor() const { return foreColor_; }
    void SetForeColor(Color color);
    Color BackColor() const { return backColor_; }
    void SetBackColor(Color color);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    // Changes made through this reference still cause a redraw, because the constructor listens to
    // FontChanged.
    bm::Font& Font() { return font_; }

    void Compose(Surface& screen, Point origin, const Rect& clip) const override;

  private:
    std::u16string caption_;
    Color foreColor_ = kBlack;
    Color backColor_ = 0xC0C0C0;
    bool transparent_ = false;
    bm::Font font_;
};

}  // namespace bm
