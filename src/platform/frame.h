#pragma once

#include <string>

#include "platform/element.h"
#include "platform/font.h"

namespace bm {

// A frame: a grooved border with its caption set into the top edge, grouping the controls
// placed inside it.
class Frame : public Element {
  public:
    explicit Frame(Element& parent, Rect bounds = {}, std::u16string caption = {});

    const std::u16string& Caption() const { return caption_; }
    void SetCaption(std::u16string caption);
    bm::Font& Font() { return font_; }

    void Compose(Surface& screen, Point origin, const Rect& clip) const override;

  private:
    std::u16string caption_;
    bm::Font font_;
};

}  // namespace bm
