// The packed glyph sheet: every cell comes back exactly as it was drawn, the embedded pack holds
// the sheet's picture, damaged packs are refused, and the cache of unpacked cells copies what the
// pack copies.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "assets/asset_store.h"
#include "text/glyph_catalogue.h"
#include "text/glyph_pack.h"

namespace bm {
namespace {

constexpr Color kUntouched = Rgb(1, 2, 3);

// The top-left w x h pixels of cell (column, row) of `sheet`, on an untouched cell-sized surface.
Surface CellOfSheet(const Surface& sheet, int cell, int column, int row, int w, int h) {
    Surface out(cell, cell, kUntouched);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.SetPixel(x, y, sheet.Pixel(cell * column + x, cell * row + y));
    return out;
}

Surface CopiedCell(const GlyphPack& pack, int index, int w, int h) {
    Surface out(pack.CellSize(), pack.CellSize(), kUntouched);
    pack.CopyCell(index, w, h, out);
    return out;
}

// Three columns and two rows of 4 x 4 cells, with a spare strip right and below that is no cell:
// greys, one coloured pixel in an otherwise grey cell, and a cell of strong colours.
Surface HandMadeSheet() {
    Surface sheet(14, 9, kBlack);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            sheet.SetPixel(x, y, Rgb(16 * x + y, 16 * x + y, 16 * x + y));
            sheet.SetPixel(4 + x, y, kWhite);
            sheet.SetPixel(8 + x, y, Rgb(255 - 60 * x, 60 * y, 7 * x * y));
            sheet.SetPixel(x, 4 + y, Rgb(102, 102, 102));
        }
    }
    sheet.SetPixel(5, 6, Rgb(10, 11, 10));  // cell 4: grey but for one pixel
    sheet.SetPixel(13, 8, kWhite);          // outside every whole cell
    return sheet;
}

TEST(GlyphPackTest, EveryCellOfAHandMadeSheetComesBackExactly) {
    const Surface sheet = HandMadeSheet();
    const std::vector<std::uint8_t> bytes = PackGlyphSheet(sheet, 4);
    const GlyphPack pack(bytes);
    ASSERT_EQ(pack.CellSize(), 4);
    ASSERT_EQ(pack.Count(), 6);
    for (int i = 0; i < pack.Count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(CopiedCell(pack, i, 4, 4), CellOfSheet(sheet, 4, i % 3, i / 3, 4, 4));
        // A smaller copy leaves the rest of the target as it was.
        EXPECT_EQ(CopiedCell(pack, i, 3, 2), CellOfSheet(sheet, 4, i % 3, i / 3, 3, 2));
    }
}

TEST(GlyphPackTest, CopiesStayInsideTheCellAndTheTarget) {
    const std::vector<std::uint8_t> bytes = PackGlyphSheet(HandMadeSheet(), 4);
    const GlyphPack pack(bytes);
    Surface small(2, 3, kUntouched);
    pack.CopyCell(2, 10, 10, small);  // wider than the cell and the target
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_EQ(small.Pixel(x, y), HandMadeSheet().Pixel(8 + x, y));
    for (int index : {-1, 6, 1000}) {  // no such cell: nothing copied
        EXPECT_EQ(CopiedCell(pack, index, 4, 4), Surface(4, 4, kUntouched));
    }
}

TEST(GlyphPackTest, DamagedPacksAreRefused) {
    const std::vector<std::uint8_t> good = PackGlyphSheet(HandMadeSheet(), 4);
    auto with = [&good](std::size_t at, std::uint8_t value) {
        auto bytes = good;
        bytes.at(at) = value;
        return bytes;
    };
    auto cut = [&good](std::size_t size) {
        return std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(size));
    };
    const std::vector<std::vector<std::uint8_t>> refused = {
        {},           cut(3), cut(good.size() - 1), with(0, 0),  // cell size 0
        with(0, 200),                                            // cell size too large to unpack
        with(2, 7),    // one cell more than the offsets say
        with(8, 255),  // cell 1 starts after the end
    };
    for (std::size_t i = 0; i < refused.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_THROW(GlyphPack{refused[i]}, std::runtime_error);
    }
    // A record whose compressed bytes are damaged is found when the cell is drawn.
    const GlyphPack pack(good);
    auto broken = good;
    const std::size_t records = 4 + 4 * 7;
    broken.at(records + 2) ^= 0xFF;
    const GlyphPack damaged(broken);
    Surface target(4, 4);
    EXPECT_THROW(damaged.CopyCell(0, 4, 4, target), std::runtime_error);
    EXPECT_NO_THROW(pack.CopyCell(0, 4, 4, target));
}

// The game draws from the pack, the tools and tests read the picture: both are the same sheet.
TEST(GlyphPackTest, TheEmbeddedPackHoldsTheGlyphSheetsPicture) {
    const Surface sheet = LoadAssetPicture("glyphs.png");
    const GlyphPack pack(AssetBytes("glyphs.cells"));
    constexpr int kCell = text::kGlyphCell;
    ASSERT_EQ(pack.CellSize(), kCell);
    ASSERT_EQ(pack.Count(), text::kGlyphColumns * text::kGlyphRows);
    for (int i = 0; i < pack.Count(); ++i) {
        const int column = i % text::kGlyphColumns;
        const int row = i / text::kGlyphColumns;
        ASSERT_EQ(CopiedCell(pack, i, kCell, kCell),
                  CellOfSheet(sheet, kCell, column, row, kCell, kCell))
            << "cell " << i;
    }
}

// More cells than the cache keeps, drawn in an order that returns to cells kept and to cells put
// out: every copy is the pack's own, smaller copies and cells outside the pack included.
TEST(GlyphCacheTest, CopiesWhatThePackCopiesAsCellsComeAndGo) {
    const GlyphPack pack(AssetBytes("glyphs.cells"));
    GlyphCache cache(pack);
    const int distinct = static_cast<int>(GlyphCache::kCells) + 20;
    std::vector<int> order;
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < distinct; ++i) order.push_back((i * (round + 1) * 7) % distinct);
    order.insert(order.end(), {-1, pack.Count(), 3, 3});
    for (std::size_t n = 0; n < order.size(); ++n) {
        const int index = order[n], size = n % 2 == 0 ? pack.CellSize() : 20;
        Surface cached(pack.CellSize(), pack.CellSize(), kUntouched);
        cache.CopyCell(index, size, size, cached);
        ASSERT_EQ(cached, CopiedCell(pack, index, size, size))
            << "copy " << n << ", cell " << index;
    }
}

TEST(GlyphCacheTest, ADamagedCellThrowsEveryTimeAndKeepsNothing) {
    auto broken = PackGlyphSheet(HandMadeSheet(), 4);
    broken.at(4 + 4 * 7 + 2) ^= 0xFF;  // cell 0's compressed bytes
    GlyphCache cache{GlyphPack(broken)};
    Surface target(4, 4);
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THROW(cache.CopyCell(0, 4, 4, target), std::runtime_error) << attempt;
    cache.CopyCell(1, 4, 4, target);
    EXPECT_EQ(target, CellOfSheet(HandMadeSheet(), 4, 1, 0, 4, 4));
}

}  // namespace
}  // namespace bm
