/*
 * Turns text into cairo outlines and paints outlines in two colours. AddTextPath lets Pango lay
 * the text out and appends its shape to the current path without painting, so callers can measure,
 * fill or outline it. PaintOutlinedPath expects such a path to be in place and uses it up.
 */
#include "text_art.h"

#include <pango/pangocairo.h>

#include <memory>

namespace bm::assetgen {
namespace {

struct ObjectRelease {
    void operator()(void* object) const { g_object_unref(object); }
};
struct FontRelease {
    void operator()(PangoFontDescription* font) const { pango_font_description_free(font); }
};

}  // namespace

void AddTextPath(cairo_t* cr, const std::string& utf8, const TextStyle& style, double cx,
                 double cy) {
    std::unique_ptr<PangoLayout, ObjectRelease> layout(pango_cairo_create_layout(cr));
    std::unique_ptr<PangoFontDescription, FontRelease> font(
        pango_font_description_from_string(style.font.c_str()));
    // An absolute size is in device units, not points, so the font resolution does not change it;
    // 12.5 pixels become 12800 Pango units.
    pango_font_description_set_absolute_size(font.get(), style.pixelSize * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), utf8.c_str(), static_cast<int>(utf8.size()));

    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), &ink, &logical);
    const PangoRectangle& box = style.centering == Centering::Ink ? ink : logical;
    const double boxX = static_cast<double>(box.x) / PANGO_SCALE;
    const double boxY = static_cast<double>(box.y) / PANGO_SCALE;
    const double boxW = static_cast<double>(box.width) / PANGO_SCALE;
    const double boxH = static_cast<double>(box.height) / PANGO_SCALE;

    SavedState saved(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, style.scaleX, 1.0);
    // Puts the box's middle on the origin: a box at x 2, 10 wide, starts the layout at -7 and so
    // spans -5 to 5.
    cairo_move_to(cr, -boxX - boxW / 2, -boxY - boxH / 2);
    pango_cairo_layout_path(cr, layout.get());
}

void PaintOutlinedPath(cairo_t* cr, Rgb body, Rgb outline, double outlineWidth, double embolden) {
    SavedState saved(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, outline);
    cairo_set_line_width(cr, outlineWidth);
    cairo_stroke_preserve(cr);
    SetColor(cr, body);
    if (embolden > 0) {
        cairo_set_line_width(cr, embolden);
        cairo_stroke_preserve(cr);
    }
    cairo_fill(cr);
}

}  // namespace bm::assetgen
