// The glyph sheet: one 48 x 48 cell per catalogue character, white with a grey outline on black.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string_view>

#include "canvas.h"
#include "faces.h"
#include "generators.h"
#include "text/glyph_catalogue.h"
#include "text_art.h"
#include "util/cp932.h"

namespace bm::assetgen {
namespace {

using text::kGlyphCell;
using text::kGlyphColumns;
using text::kGlyphRows;

constexpr int kDrawn = 47;    // the game copies only the top-left 47 x 47 pixels of a cell
constexpr double kEm = 38.0;  // glyph size inside the cell
constexpr Rgb kBody = Rgb255(255, 255, 255);
constexpr Rgb kOutline = Rgb255(102, 102, 102);
constexpr double kOutlineWidth = 6.0;  // 3 pixels of grey around every stroke
constexpr double kEmbolden = 1.0;

// Cells whose picture is not their key character.
const std::map<char16_t, std::u16string_view>& PictureOverrides() {
    static const std::map<char16_t, std::u16string_view> overrides = {
        {u'《', u"\u201C"}, {u'》', u"\u201D"},  // curly double quotes
        {u'毛', u"決定"},   {u'喪', u"戻る"},   {u'馳', u"中止"}, {u'歯', u"終了"},
    };
    return overrides;
}

// Row 27 opens with four small faces, then blank cells.
constexpr std::u16string_view kFaceKeys = u"─│┌┐";
constexpr std::u16string_view kBlankKeys = u"　┘└├┬┤┴┼━┃┏┓┛┗";

void DrawGlyph(cairo_t* cr, std::u16string_view picture, double cx, double cy) {
    // Two-character words are squeezed to the width of one.
    const bool word = picture.size() > 1;
    TextStyle style{"IPAGothic", word ? kEm * 0.92 : kEm, word ? 0.5 : 1.0, Centering::EmBox};
    AddTextPath(cr, ToUtf8(picture), style, cx, cy);
    PaintOutlinedPath(cr, kBody, kOutline, word ? kOutlineWidth * 0.8 : kOutlineWidth, kEmbolden);
}

void DrawCell(cairo_t* cr, char16_t key, int left, int top) {
    SavedState saved(cr);
    // A margin of one pixel keeps every cell's top-left pixel black: it is the transparent colour.
    cairo_rectangle(cr, left + 1, top + 1, kDrawn - 2, kDrawn - 2);
    cairo_clip(cr);
    const double cx = left + kDrawn / 2.0;
    const double cy = top + kDrawn / 2.0;
    if (kBlankKeys.find(key) != std::u16string_view::npos) return;
    if (auto face = kFaceKeys.find(key); face != std::u16string_view::npos) {
        DrawFace(cr, static_cast<int>(face), 0, left + 1, top + 1, kDrawn - 2);
        return;
    }
    auto found = PictureOverrides().find(key);
    DrawGlyph(cr, found != PictureOverrides().end() ? found->second : std::u16string_view(&key, 1),
              cx, cy);
}

// Antialiasing leaves faint dark fringes; they would be drawn as near-black specks
// because only exact black is transparent, so they become black.
void DropFaintFringes(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < cairo_image_surface_get_height(surface); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < cairo_image_surface_get_width(surface); ++x) {
            const std::uint32_t p = row[x];
            const int brightest =
                static_cast<int>(std::max({(p >> 16) & 0xFFu, (p >> 8) & 0xFFu, p & 0xFFu}));
            if (brightest < 40) row[x] = 0;
        }
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace

void WriteGlyphSheet(const std::filesystem::path& folder) {
    Canvas sheet(kGlyphColumns * kGlyphCell, kGlyphRows * kGlyphCell);
    for (int row = 0; row < kGlyphRows; ++row) {
        for (int column = 0; column < kGlyphColumns; ++column) {
            DrawCell(sheet.Context(), text::kGlyphCatalogueRows[row][column], column * kGlyphCell,
                     row * kGlyphCell);
        }
    }
    DropFaintFringes(sheet.Surface());
    sheet.WritePng(folder / "glyphs.png");
}

}  // namespace bm::assetgen
