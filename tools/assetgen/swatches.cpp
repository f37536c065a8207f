// The tint swatches: swatch 0 black (the glyph work area), 1 to 9 vertical gradients.
#include <algorithm>

#include "canvas.h"
#include "generators.h"

namespace bm::assetgen {
namespace {

struct Gradient {
    Rgb top;
    Rgb bottom;
};

constexpr Gradient kGradients[] = {
    {Rgb255(0, 51, 255), Rgb255(0, 50, 132)},       // 1 blue
    {Rgb255(255, 128, 128), Rgb255(128, 50, 50)},   // 2 red
    {Rgb255(255, 128, 255), Rgb255(132, 52, 132)},  // 3 magenta
    {Rgb255(128, 255, 128), Rgb255(52, 132, 52)},   // 4 green
    {Rgb255(0, 128, 255), Rgb255(0, 50, 132)},      // 5 azure
    {Rgb255(255, 255, 128), Rgb255(132, 132, 52)},  // 6 yellow
    {Rgb255(204, 204, 204), Rgb255(51, 51, 51)},    // 7 grey
    {Rgb255(0, 153, 204), Rgb255(0, 51, 153)},      // 8 teal
    {Rgb255(0, 102, 204), Rgb255(0, 0, 0)},         // 9 dark blue
};

constexpr int kSwatch = 48;
constexpr int kFlatRows = 10;  // the top fifth keeps the top colour

}  // namespace

void WriteSwatches(const std::filesystem::path& folder) {
    Canvas canvas(480, kSwatch);
    cairo_t* cr = canvas.Context();
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    for (int swatch = 1; swatch <= 9; ++swatch) {
        const Gradient& g = kGradients[swatch - 1];
        for (int y = 0; y < kSwatch; ++y) {
            const double t = std::max(0, y - kFlatRows) / double(kSwatch - 1 - kFlatRows);
            SetColor(cr, Mix(g.top, g.bottom, t));
            cairo_rectangle(cr, swatch * kSwatch, y, kSwatch, 1);
            cairo_fill(cr);
        }
    }
    canvas.WritePng(folder / "swatches.png");
}

}  // namespace bm::assetgen
