// The three block sheets: column 0 empty, columns 1-10 the blocks; rows normal, hover, pressed.
#include <string>

#include "block_art.h"
#include "canvas.h"
#include "generators.h"

namespace bm::assetgen {
namespace {

enum Row { Normal, Hover, Pressed };

void PaintLayer(cairo_t* cr, cairo_surface_t* art, double x, double y, double alpha) {
    cairo_set_source_surface(cr, art, x, y);
    cairo_paint_with_alpha(cr, alpha);
}

// Hover: the art lit up by adding a part of itself, and a bright rim round the cell.
void HoverCell(cairo_t* cr, cairo_surface_t* art) {
    PaintLayer(cr, art, 0, 0, 1.0);
    {
        SavedState saved(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
        PaintLayer(cr, art, 0, 0, 0.35);
    }
    RoundedRectangle(cr, 1.5, 1.5, kBlockWidth - 3, kBlockHeight - 3, 6);
    cairo_set_source_rgba(cr, 1.0, 0.86, 0.35, 1.0);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
}

// Pressed: the art pushed down and right into a darker, sunken cell.
void PressedCell(cairo_t* cr, cairo_surface_t* art) {
    constexpr double kPush = 2.0;
    PaintLayer(cr, art, kPush, kPush, 1.0);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
    cairo_mask_surface(cr, art, kPush, kPush);
    // a shadow along the upper and left edges, as if the block sat lower than the board
    cairo_set_line_width(cr, 3.0);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.8);
    cairo_move_to(cr, 1.5, kBlockHeight);
    cairo_line_to(cr, 1.5, 1.5);
    cairo_line_to(cr, kBlockWidth, 1.5);
    cairo_stroke(cr);
}

void DrawCell(cairo_t* cr, int set, int value, Row row) {
    Canvas art(kBlockWidth, kBlockHeight, Canvas::Kind::Transparent);
    DrawBlockArt(art.Context(), set, value);
    cairo_surface_flush(art.Surface());
    SavedState saved(cr);
    cairo_translate(cr, value * kBlockWidth, row * kBlockHeight);
    cairo_rectangle(cr, 0, 0, kBlockWidth, kBlockHeight);
    cairo_clip(cr);
    switch (row) {
        case Normal:
            PaintLayer(cr, art.Surface(), 0, 0, 1.0);
            break;
        case Hover:
            HoverCell(cr, art.Surface());
            break;
        case Pressed:
            PressedCell(cr, art.Surface());
            break;
    }
}

}  // namespace

void WriteBlockSheets(const std::filesystem::path& folder) {
    for (int set = 0; set < kBlockSets; ++set) {
        Canvas sheet((kBlockValues + 1) * kBlockWidth, 3 * kBlockHeight);  // column 0 stays black
        for (int value = 1; value <= kBlockValues; ++value) {
            for (Row row : {Normal, Hover, Pressed}) DrawCell(sheet.Context(), set, value, row);
        }
        sheet.WritePng(folder / ("blocks" + std::to_string(set) + ".png"));
    }
}

}  // namespace bm::assetgen
