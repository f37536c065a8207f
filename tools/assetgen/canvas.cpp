/*
 * Prepares cairo image surfaces with a known background, saves them as PNG files and supplies the
 * colour and path helpers that drawing code shares. The rectangle helper only adds to the current
 * path; its caller fills or strokes it.
 */
#include "canvas.h"

#include <numbers>
#include <stdexcept>

namespace bm::assetgen {

Canvas::Canvas(int width, int height, Kind kind)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(
          kind == Kind::Opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, width, height)),
      context_(cairo_create(surface_.get())) {
    cairo_set_source_rgba(Context(), 0, 0, 0, kind == Kind::Opaque ? 1 : 0);
    // SOURCE replaces pixels along with their alpha, while a clear colour painted with OVER would
    // change nothing. OVER returns afterwards so later drawing blends.
    cairo_set_operator(Context(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(Context());
    cairo_set_operator(Context(), CAIRO_OPERATOR_OVER);
}

void Canvas::WritePng(const std::filesystem::path& file) const {
    cairo_surface_flush(Surface());
    if (cairo_surface_write_to_png(Surface(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void SetColor(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void RoundedRectangle(cairo_t* cr, double x, double y, double w, double h, double radius) {
    constexpr double quarter = std::numbers::pi / 2;
    // Dropping the current point keeps cairo from joining the first arc to an earlier shape.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - radius, y + radius, radius, -quarter, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, quarter);
    cairo_arc(cr, x + radius, y + h - radius, radius, quarter, 2 * quarter);
    cairo_arc(cr, x + radius, y + radius, radius, 2 * quarter, 3 * quarter);
    cairo_close_path(cr);
}

}  // namespace bm::assetgen
