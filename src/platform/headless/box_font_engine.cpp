/*
 * Measures and draws text as filled boxes, both from the same cell sizes, so drawn text advances
 * exactly as measured.
 */
#include "platform/headless/box_font_engine.h"

#include <cmath>

#include "platform/raster/raster.h"
#include "util/cp932.h"

namespace bm {
namespace {

int CellHeight(const FontAttributes& font) {
    return static_cast<int>(std::lround(font.points));
}
int CellWidth(const FontAttributes& font, char16_t c) {
    // Multiplies before halving, and the division drops the fraction: at 9 points a one-byte cell
    // is 4 pixels wide, a two-byte cell 9.
    return CellHeight(font) * Cp932Length(c) / 2;
}

}  // namespace

// Empty text has width 0 but keeps the cell height.
Point BoxFontEngine::Measure(const FontAttributes& font, std::u16string_view text) const {
    int width = 0;
    for (char16_t c : text) width += CellWidth(font, c);
    return {width, CellHeight(font)};
}

void BoxFontEngine::Draw(Surface& target, int x, int y, const FontAttributes& font,
                         std::u16string_view text, Color color) const {
    for (char16_t c : text) {
        const int w = CellWidth(font, c);
        // Leave a one-pixel gap on the right so neighbouring characters stay apart.
        if (c != u' ') FillBox(target, x, y, w - 1, CellHeight(font), color);
        x += w;
    }
}

}  // namespace bm
