/*
 * Draws bitmap text glyph by glyph. Init builds the catalogue string, the cell rectangles and the
 * first-position map, and must run before any drawing, since lookups fail until then. FontWrite
 * turns each character into its drawn form, looks up its position, copies that cell into the work
 * area inside PicColors, tints it there if a colour code is in force, and blits it to the target.
 * That work area is shared, so calls on one instance must not overlap.
 */
#include "text/uc_font.h"

#include <algorithm>
#include <utility>

#include "assets/asset_store.h"
#include "platform/raster/mask_blit.h"
#include "platform/raster/raster.h"
#include "text/glyph_catalogue.h"
#include "text/upper_case.h"
#include "util/full_width.h"

namespace bm {
namespace {

using text::kColorCodes;
using text::kGlyphCell;

constexpr int kGlyphDrawn = 47;  // only the top-left 47 x 47 pixels of a cell are drawn
constexpr int kShiftStep = 8;

bool IsColorCode(char16_t c) {
    return kColorCodes.find(c) != std::u16string_view::npos;
}

std::u16string WithoutColorCodes(std::u16string text) {
    std::erase_if(text, IsColorCode);
    return text;
}

// The glyph's colours ANDed with swatch s, row by row, in the work area at (0, 0).
void Tint(Surface& swatches, int swatch) {
    // Swatch s lies kGlyphCell * s pixels right of the work area on the same rows, so one row
    // pointer reaches both.
    for (int j = 0; j < kGlyphDrawn; ++j) {
        std::uint32_t* row = swatches.Row(j);
        for (int i = 0; i < kGlyphDrawn; ++i) row[i] &= row[kGlyphCell * swatch + i];
    }
}

}  // namespace

UCFont::UCFont()
    : PicFont(AssetBytes("glyphs.cells")),
      PicColors(LoadAssetPicture("swatches.png")),
      PicFace(LoadAssetPicture("faces.png")) {}

void UCFont::Init() {
    UcFontString.clear();
    for (std::u16string_view row : text::kGlyphCatalogueRows) UcFontString += row;
    // One character becomes one character, so positions stay those of the rows, and the keys are
    // full width like DrawnForm's results.
    std::ranges::transform(UcFontString, UcFontString.begin(), ToFullWidth);

    GlyphCells.resize(UcFontString.size());
    // emplace does not overwrite, so entries left from an earlier Init would win over the new
    // ones.
    firstPosition_.clear();
    int column = 0;
    int row = 0;
    for (std::size_t p = 0; p < UcFontString.size(); ++p) {
        const int left = column * kGlyphCell;
        const int top = row * kGlyphCell;
        GlyphCells[p] = {left, top, left + kGlyphCell, top + kGlyphCell};
        firstPosition_.emplace(UcFontString[p], static_cast<int>(p));  // keeps the first
        if (++column > text::kGlyphColumns - 1) {
            column = 0;
            ++row;
        }
    }
}

char16_t UCFont::DrawnForm(char16_t c) {
    // Widening before the test lets the half-width ｰ end as the dash too.
    c = ToFullWidth(ToUpperCase(c));
    return c == u'ー' ? u'－' : c;  // no glyph of its own: the dash stands in
}

std::optional<int> UCFont::GlyphIndex(char16_t c) const {
    auto found = firstPosition_.find(c);
    if (found == firstPosition_.end()) return std::nullopt;
    return found->second;
}

std::int32_t UCFont::GetTextWidth(std::u16string dStr, std::int32_t PitchW) const {
    return static_cast<std::int32_t>(WithoutColorCodes(std::move(dStr)).size()) * PitchW;
}

std::u16string UCFont::GetTextNatural(std::u16string dStr) const {
    return WithoutColorCodes(std::move(dStr));
}

std::u16string UCFont::UcFontCheck(std::u16string_view wkStr) const {
    std::u16string missing;
    for (char16_t c : wkStr) {
        // Looked up as given, without DrawnForm; a missing character that occurs twice is listed
        // twice.
        if (!GlyphIndex(c)) missing += c;
    }
    return missing;
}

void UCFont::FontWrite(Surface& TgetHdc, std::u16string_view dStr, std::int32_t x, std::int32_t y,
                       float iSizeX, float iSizeY, std::int32_t wPitch) {
    int swatch = 0;
    int shift = 0;
    int drawn = 0;
    Color transparent = kBlack;
    for (char16_t c : dStr) {
        c = DrawnForm(c);
        if (const auto code = kColorCodes.find(c); code != std::u16string_view::npos) {
            // The code's place in kColorCodes is its swatch number, in force until the next code.
            swatch = static_cast<int>(code);
        }
        if (c == text::kShiftMark) shift += kShiftStep;
        const auto glyph = GlyphIndex(c);
        if (!glyph) continue;

        // Catalogue position p is cell p of the sheet.
        PicFont.CopyCell(*glyph, kGlyphDrawn, kGlyphDrawn, PicColors);
        if (swatch != 0) {
            Tint(PicColors, swatch);
            transparent = PicColors.Pixel(0, 0);
        }
        // At pitch 48 the third drawn glyph, after one shift mark, lands at x + 96 + 8; the scale
        // does not alter the spacing.
        MaskBlit(TgetHdc, PicColors, 0, 0, kGlyphDrawn, kGlyphDrawn, x + wPitch * drawn + shift, y,
                 transparent, iSizeX, iSizeY);
        ++drawn;
    }
}

void UCFont::WriteFace(Surface& TgetHdc, std::int32_t CharaNum, std::int32_t Ptn, std::int32_t x,
                       std::int32_t y) const {
    constexpr int kPitch = 46;
    constexpr int kFace = 45;
    // Ptn 2 of CharaNum 1 spans 92 to 137 across and 46 to 91 down.
    MaskBlit(TgetHdc, PicFace, Ptn * kPitch, CharaNum * kPitch, Ptn * kPitch + kFace,
             CharaNum * kPitch + kFace, x, y, PicFace.Pixel(0, 0), 1.0f, 1.0f);
}

Surface UCFont::Emblem() {
    return LoadAssetPicture("font_emblem.png");
}

}  // namespace bm
