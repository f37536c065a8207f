/*
 * Holds a control at the emblem's size: the constructor calls Resized itself, which either moves a
 * wrongly sized control back or paints the emblem into its image.
 */
#include "text/uc_font_control.h"

#include "platform/raster/raster.h"

namespace bm {

UCFontControl::UCFontControl(Element& parent, Point at)
    : UserControl(parent, {at.x, at.y, kEmblemSize, kEmblemSize}, kBlack) {
    Resized();
}

void UCFontControl::Resized() {
    if (Width() != kEmblemSize || Height() != kEmblemSize) {
        Move(Left(), Top(), kEmblemSize, kEmblemSize);
        return;
    }
    UserControl::Resized();
    const Surface emblem = Emblem();
    BitBlt(Image(), 0, 0, kEmblemSize, kEmblemSize, emblem, 0, 0);
}

}  // namespace bm
