#pragma once

#include <memory>

#include "platform/element.h"
#include "platform/raster/surface.h"

namespace bm {

// An image element (`img...`): shows a picture at its top-left; the list uses one as the source
// of its manual drag.
class ImageBox : public Element {
  public:
    explicit ImageBox(Element& parent, Rect bounds = {});

    void SetPicture(std::shared_ptr<const Surface> picture);
    // Begins or ends a manual drag with this element as its source (see WindowSystem).
    void BeginDrag();
    void EndDrag();

    void Compose(Surface& screen, Point origin, const Rect& clip) const override;

  private:
    std::shared_ptr<const Surface> picture_;
};

}  // namespace bm
