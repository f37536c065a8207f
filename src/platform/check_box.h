#pragma once

#include <string>

#include "platform/element.h"
#include "platform/font.h"

namespace bm {

// A check box: a square that a click ticks or clears, with its caption to its right. The box
// has changed its value by the time its container hears the Click.
class CheckBox : public Element {
  public:
    explicit CheckBox(Element& parent, Rect bounds = {}, std::u16string caption = {});

    bool Value() const { return value_; }
    void SetValue(bool ticked);
    const std::u16string& Caption() const { return caption_; }
    void SetCaption(std::u16string caption);
    bm::Font& Font() { return font_; }

    bool CanFocus() const override { return true; }
    void Compose(Surface& screen, Point origin, const Rect& clip) const override;

  private:
    bool value_ = false;
    std::u16string caption_;
    bm::Font font_;
};

}  // namespace bm
