#pragma once

#include <string>

#include "platform/element.h"
#include "platform/font.h"

namespace bm {

// A single-line text box (`txt...`): holds a text, shown in a sunken white box. While it has
// the focus, a typed character goes to the end of the text and Backspace takes the last one
// away. Change is raised whenever the text changes.
class TextBox : public Element {
  public:
    explicit TextBox(Element& parent, Rect bounds = {}, std::u16string text = {});

    const std::u16string& Text() const { return text_; }
    void SetText(std::u16string text);
    bm::Font& Font() { return font_; }

    Event<> Change;

    bool CanFocus() const override { return true; }
    void Compose(Surface& screen, Point origin, const Rect& clip) const override;

  private:
    void Type(int code);

    std::u16string text_;
    bm::Font font_;
};

}  // namespace bm
