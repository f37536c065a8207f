// The program's icon for the desktop: a dark tile with stacks of glossy bars from the block art,
// a pair of red ones at the bottom ready to break. Drawn at every size the icon theme lists, and
// once as SVG from the same drawing.
#include <cairo-svg.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "block_art.h"
#include "canvas.h"
#include "generators.h"

namespace bm::assetgen {
namespace {

constexpr double kDesignSize = 256;  // the drawing's own square, scaled to each size
constexpr int kPngSizes[] = {16, 24, 32, 48, 64, 128, 256};

// Where the bars stand: two columns of three rows of block cells, row 2 at the bottom.
struct PlacedBar {
    int column;
    int row;
    int value;  // block value of set 0: 1 blue, 2 red, 4 green, 6 yellow
};
constexpr PlacedBar kBars[] = {{0, 0, 6}, {0, 1, 1}, {0, 2, 2}, {1, 1, 4}, {1, 2, 2}};
constexpr double kBarScale = 1.125;  // the cells fill the tile but for a narrow margin
constexpr double kBarsLeft = (kDesignSize - 2 * kBlockWidth * kBarScale) / 2;
constexpr double kBarsTop = (kDesignSize - 3 * kBlockHeight * kBarScale) / 2;

void DrawIcon(cairo_t* cr, double size) {
    SavedState saved(cr);
    cairo_scale(cr, size / kDesignSize, size / kDesignSize);
    RoundedRectangle(cr, 8, 8, 240, 240, 36);
    cairo_pattern_t* tile = cairo_pattern_create_linear(0, 8, 0, 248);
    cairo_pattern_add_color_stop_rgb(tile, 0, 0.23, 0.23, 0.27);
    cairo_pattern_add_color_stop_rgb(tile, 1, 0.08, 0.08, 0.10);
    cairo_set_source(cr, tile);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(tile);
    SetColor(cr, Rgb255(110, 110, 125));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    for (const PlacedBar& bar : kBars) {
        SavedState cell(cr);
        cairo_translate(cr, kBarsLeft + bar.column * kBlockWidth,
                        kBarsTop + bar.row * kBlockHeight);
        DrawBlockArt(cr, 0, bar.value);
    }
}

void WriteSvgIcon(const std::filesystem::path& file) {
    struct SurfaceRelease {
        void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    };
    std::unique_ptr<cairo_surface_t, SurfaceRelease> svg(
        cairo_svg_surface_create(file.c_str(), kDesignSize, kDesignSize));
    cairo_svg_surface_set_document_unit(svg.get(), CAIRO_SVG_UNIT_PX);
    {
        cairo_t* cr = cairo_create(svg.get());
        DrawIcon(cr, kDesignSize);
        cairo_destroy(cr);
    }
    cairo_surface_finish(svg.get());
    if (cairo_surface_status(svg.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

void WriteIcons(const std::filesystem::path& folder) {
    const std::filesystem::path icons = folder / "icons";
    std::filesystem::create_directories(icons);
    for (int size : kPngSizes) {
        Canvas canvas(size, size, Canvas::Kind::Transparent);
        DrawIcon(canvas.Context(), size);
        canvas.WritePng(icons / ("brindlemoss-" + std::to_string(size) + ".png"));
    }
    WriteSvgIcon(icons / "brindlemoss.svg");
}

}  // namespace bm::assetgen
