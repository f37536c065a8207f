#include "text/uc_font.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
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

// A position worked out in 64 bits, as an int when it is one: a glyph placed beyond the int range
// lies off any surface.
std::optional<int> AsPosition(std::int64_t at) {
    if (at < std::numeric_limits<int>::min() || at > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(at);
}

}  // namespace

UCFont::UCFont()
    : PicFont(GlyphPack(AssetBytes("glyphs.cells"))),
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
    const auto count = static_cast<std::int64_t>(WithoutColorCodes(std::move(dStr)).size());
    // No text the game draws comes near; an absurd one gets the widest width an int holds.
    constexpr std::int64_t kWidest = std::numeric_limits<std::int32_t>::max();
    if (PitchW != 0 && count > kWidest / (PitchW < 0 ? -std::int64_t{PitchW} : PitchW))
        return PitchW < 0 ? std::numeric_limits<std::int32_t>::min() : std::int32_t{kWidest};
    return static_cast<std::int32_t>(count * PitchW);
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
    std::int64_t shift = 0;
    std::int64_t drawn = 0;
    Color transparent = kBlack;
    for (char16_t c : dStr) {
        c = DrawnForm(c);
        if (const auto code = kColorCodes.find(c); code != std::u16string_view::npos) {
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
        const std::optional<int> left = AsPosition(x + std::int64_t{wPitch} * drawn + shift);
        if (left) {
            MaskBlit(TgetHdc, PicColors, 0, 0, kGlyphDrawn, kGlyphDrawn, *left, y, transparent,
                     iSizeX, iSizeY);
        }
        ++drawn;
    }
}

void UCFont::WriteFace(Surface& TgetHdc, std::int32_t CharaNum, std::int32_t Ptn, std::int32_t x,
                       std::int32_t y) const {
    constexpr int kPitch = 46;
    constexpr int kFace = 45;
    const std::int64_t left = std::int64_t{Ptn} * kPitch;
    const std::int64_t top = std::int64_t{CharaNum} * kPitch;
    // A face the sheet does not hold draws nothing.
    if (left < 0 || top < 0 || left + kFace > PicFace.Width() || top + kFace > PicFace.Height())
        return;
    MaskBlit(TgetHdc, PicFace, static_cast<int>(left), static_cast<int>(top),
             static_cast<int>(left) + kFace, static_cast<int>(top) + kFace, x, y,
             PicFace.Pixel(0, 0), 1.0f, 1.0f);
}

Surface UCFont::Emblem() {
    return LoadAssetPicture("font_emblem.png");
}

}  // namespace bm
