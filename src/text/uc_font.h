#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/raster/surface.h"
#include "text/glyph_pack.h"

namespace bm {

// A glyph's cell on the glyph sheet, in sheet pixels; right and bottom are exclusive.
struct GlyphRect {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
};

// The bitmap text: writes lines of text from the glyph sheet onto any surface, glyph by glyph,
// scaled and optionally tinted. One instance serves the whole game (UCFont1 on the main window).
class UCFont {
  public:
    static constexpr int kEmblemSize = 28;  // the control always shows itself at this size

    // Takes the packed glyph sheet, the swatches and the face sheet from the embedded assets.
    UCFont();

    // Builds the catalogue; until then no character has a glyph.
    void Init();

    std::int32_t GetTextWidth(std::u16string dStr, std::int32_t PitchW = 48) const;
    std::u16string GetTextNatural(std::u16string dStr) const;
    std::u16string UcFontCheck(std::u16string_view wkStr) const;

    // Writes one line of text with its left edge at x and top at y; see the colour codes and
    // the shift mark in text/glyph_catalogue.h. Characters without a glyph take no room.
    void FontWrite(Surface& TgetHdc, std::u16string_view dStr, std::int32_t x, std::int32_t y,
                   float iSizeX = 1.0f, float iSizeY = 1.0f, std::int32_t wPitch = 48);
    // Draws face (CharaNum, Ptn) of the face sheet unscaled, its corner colour transparent.
    void WriteFace(Surface& TgetHdc, std::int32_t CharaNum, std::int32_t Ptn, std::int32_t x,
                   std::int32_t y) const;

    // The character whose glyph FontWrite draws for c: upper case, full width, and the long
    // vowel mark drawn as the dash.
    static char16_t DrawnForm(char16_t c);
    // The catalogue position of a character's glyph, if it has one.
    std::optional<int> GlyphIndex(char16_t c) const;
    const std::u16string& Catalogue() const { return UcFontString; }
    const std::vector<GlyphRect>& Cells() const { return GlyphCells; }

    static Surface Emblem();

  private:
    GlyphCache PicFont;
    Surface PicColors;
    Surface PicFace;
    std::u16string UcFontString;
    std::vector<GlyphRect> GlyphCells;
    std::unordered_map<char16_t, int> firstPosition_;  // lookup by first occurrence
};

}  // namespace bm
