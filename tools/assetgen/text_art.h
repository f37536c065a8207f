#pragma once

#include <cairo.h>

#include <string>

#include "canvas.h"

namespace bm::assetgen {

// How a text is centred on a point: by its ink (tight, for labels) or by its
// em box (glyphs then share one baseline, so "、" stays low and "ー" stays mid-height).
enum class Centering { Ink, EmBox };

struct TextStyle {
    std::string font;     // a fontconfig family, e.g. "IPAGothic"
    double pixelSize;     // em size in pixels
    double scaleX = 1.0;  // squeezes or widens the text about its centre
    Centering centering = Centering::EmBox;
};

// Adds the outline of a text, centred on (cx, cy), to the current path.
void AddTextPath(cairo_t* cr, const std::string& utf8, const TextStyle& style, double cx,
                 double cy);

// The glyph look: an outline stroke of the given width, then the body filled and
// slightly emboldened so strokes survive being drawn at half size.
void PaintOutlinedPath(cairo_t* cr, Rgb body, Rgb outline, double outlineWidth, double embolden);

}  // namespace bm::assetgen
