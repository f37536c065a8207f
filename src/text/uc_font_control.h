#pragma once

#include "platform/user_control.h"
#include "text/uc_font.h"

namespace bm {

// The bitmap text placed on a window: the control itself shows only its emblem and sets itself
// back to 28 x 28 whenever it is resized; all the text it writes goes to other surfaces.
class UCFontControl final : public UserControl, public UCFont {
  public:
    explicit UCFontControl(Element& parent, Point at = {0, 0});

  protected:
    void Resized() override;
};

}  // namespace bm
