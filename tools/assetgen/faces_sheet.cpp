// The face sheet: four characters (rows) by four expressions (columns) at a 46-pixel pitch.
#include "canvas.h"
#include "faces.h"
#include "generators.h"

namespace bm::assetgen {

void WriteFaceSheet(const std::filesystem::path& folder) {
    constexpr int kPitch = 46;
    constexpr int kFace = 45;
    Canvas sheet(184, 184);
    for (int character = 0; character < kFaceCharacters; ++character) {
        for (int expression = 0; expression < kFaceExpressions; ++expression) {
            DrawFace(sheet.Context(), character, expression, expression * kPitch,
                     character * kPitch, kFace);
        }
    }
    // The top-left pixel is the transparent colour: keep it black.
    cairo_rectangle(sheet.Context(), 0, 0, 1, 1);
    cairo_set_source_rgb(sheet.Context(), 0, 0, 0);
    cairo_fill(sheet.Context());
    sheet.WritePng(folder / "faces.png");
}

}  // namespace bm::assetgen
