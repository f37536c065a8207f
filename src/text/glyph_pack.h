#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/raster/surface.h"

namespace bm {

// The glyph sheet as the game keeps it: every cell compressed on its own, in sheet order, and
// unpacked only while its glyph is drawn. The whole sheet decoded would hold 6.5 MB for the few
// dozen glyphs a game shows; packed, only the pages of the glyphs drawn are ever read.
//
// The pack is made at build time from the sheet's picture (PackGlyphSheet). Its layout, numbers
// little-endian: u16 cell size, u16 cell count, u32 offset of each cell's record and of the end
// (counted from the first record); a record is one byte of channels (1: grey, 3: red, green,
// blue) and the cell's rows of that many bytes per pixel, deflated.
class GlyphPack {
  public:
    GlyphPack() = default;
    // Throws std::runtime_error on bytes that are not a pack. The bytes must outlive this.
    explicit GlyphPack(std::span<const std::uint8_t> pack);

    int CellSize() const { return cellSize_; }
    int Count() const { return count_; }

    // Copies the top-left width x height pixels of cell `index` to target's top left; a cell
    // outside the pack copies nothing. Throws std::runtime_error on a damaged record.
    void CopyCell(int index, int width, int height, Surface& target) const;

  private:
    std::span<const std::uint8_t> pack_;
    int cellSize_ = 0;
    int count_ = 0;
};

// Packs the whole cells of a sheet, row by row from the top left; a cell whose three colour
// components are equal everywhere is kept as grey.
std::vector<std::uint8_t> PackGlyphSheet(const Surface& sheet, int cellSize);

}  // namespace bm
