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

    // Cell `index` unpacked: its rows, one byte a pixel for a grey cell, red, green and blue for
    // a coloured one; empty for a cell outside the pack. Throws as CopyCell.
    std::vector<std::uint8_t> Unpack(int index) const;
    // As CopyCell, from the cell's unpacked bytes.
    void CopyUnpacked(std::span<const std::uint8_t> cell, int width, int height,
                      Surface& target) const;

  private:
    std::span<const std::uint8_t> pack_;
    int cellSize_ = 0;
    int count_ = 0;
};

// The pack with the cells drawn lately kept unpacked: the score bar, drawn anew on every undo and
// redo, writes the same few dozen glyphs, and inflating them was most of its cost. At most
// kCells cells stay, 2.3 kB each for the game's grey glyphs.
class GlyphCache {
  public:
    static constexpr std::size_t kCells = 64;

    explicit GlyphCache(GlyphPack pack) : pack_(pack) {}

    // As GlyphPack::CopyCell.
    void CopyCell(int index, int width, int height, Surface& target);

  private:
    struct Unpacked {
        int index;
        std::uint64_t lastUse;
        std::vector<std::uint8_t> bytes;
    };
    // The unpacked cell, unpacked now in place of the one used longest ago when not kept.
    const std::vector<std::uint8_t>& Cell(int index);

    GlyphPack pack_;
    std::vector<Unpacked> kept_;
    std::uint64_t uses_ = 0;
};

// Packs the whole cells of a sheet, row by row from the top left; a cell whose three colour
// components are equal everywhere is kept as grey.
std::vector<std::uint8_t> PackGlyphSheet(const Surface& sheet, int cellSize);

}  // namespace bm
