#pragma once

#include <string>

#include "platform/element.h"
#include "platform/font.h"

namespace bm {

// A plain push button (`cmd...`): a raised grey face with its caption centred. It looks pressed
// while the pointer holds it down over it; releasing it there raises Click.
class CommandButton : public Element {
  public:
    explicit CommandButton(Element& parent, Rect bounds = {}, std::u16string caption = {});

    const std::u16string& Caption() const { return caption_; }
    void SetCaption(std::u16string caption);
    bm::Font& Font() { return font_; }
    bool Pressed() const { return pressed_; }

    bool CanFocus() const override { return true; }
    void Compose(Surface& screen, Point origin, const Rect& clip) const override;

  private:
    void SetPressed(bool pressed);

    std::u16string caption_;
    bm::Font font_;
    bool pressed_ = false;
    bool secondPress_ = false;  // the press being held is the second of a double-click
};

}  // namespace bm
