/*
 * Builds, checks and reads a pack of separately compressed glyph cells. PackGlyphSheet cuts a
 * sheet into cells and writes a header, a table of offsets and one record per cell. GlyphPack
 * checks that frame once when constructed, and Unpack relies on it to find a record and inflate
 * it. CopyUnpacked then writes the pixels to a surface. GlyphCache puts a small store of unpacked
 * cells between those last two steps.
 */
#include "text/glyph_pack.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace bm {
namespace {

constexpr int kMaxCellSize = 64;
constexpr std::size_t kHeaderBytes = 4;

// Reads from the highest byte down, so the lowest address ends in the lowest bits: the two bytes
// 30 00 (hex) give 0x0030 = 48. The caller makes sure that at + size lies within the bytes.
unsigned ReadNumber(std::span<const std::uint8_t> bytes, std::size_t at, int size) {
    unsigned value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + i];
    return value;
}

void AppendNumber(std::vector<std::uint8_t>& out, unsigned value, int size) {
    for (int i = 0; i < size; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

[[noreturn]] void Damaged(const char* what) {
    throw std::runtime_error(std::string("glyph pack: ") + what);
}

bool IsGrey(const Surface& sheet, int left, int top, int size) {
    for (int y = top; y < top + size; ++y) {
        for (int x = left; x < left + size; ++x) {
            const Color c = sheet.Pixel(x, y);
            if (RedOf(c) != GreenOf(c) || GreenOf(c) != BlueOf(c)) return false;
        }
    }
    return true;
}

// Makes one record: the channel byte, then the deflated pixels. A grey cell stores only its red
// component, since the other two equal it, which cuts the raw data to a third.
std::vector<std::uint8_t> CellRecord(const Surface& sheet, int left, int top, int size) {
    const int channels = IsGrey(sheet, left, top, size) ? 1 : 3;
    std::vector<std::uint8_t> raw;
    raw.reserve(static_cast<std::size_t>(size) * size * channels);
    for (int y = top; y < top + size; ++y) {
        for (int x = left; x < left + size; ++x) {
            const Color c = sheet.Pixel(x, y);
            raw.push_back(static_cast<std::uint8_t>(RedOf(c)));
            if (channels == 3) {
                raw.push_back(static_cast<std::uint8_t>(GreenOf(c)));
                raw.push_back(static_cast<std::uint8_t>(BlueOf(c)));
            }
        }
    }
    // Starts as the worst-case size, which compress2 needs as the room available; the call then
    // sets it to the bytes really written, and the record is cut to that.
    uLongf packedSize = compressBound(raw.size());
    std::vector<std::uint8_t> record(1 + packedSize);
    record[0] = static_cast<std::uint8_t>(channels);
    if (compress2(record.data() + 1, &packedSize, raw.data(), raw.size(), Z_BEST_COMPRESSION) !=
        Z_OK)
        throw std::runtime_error("glyph pack: cannot compress a cell");
    record.resize(1 + packedSize);
    return record;
}

}  // namespace

GlyphPack::GlyphPack(std::span<const std::uint8_t> pack) : pack_(pack) {
    if (pack.size() < kHeaderBytes) Damaged("too short");
    cellSize_ = static_cast<int>(ReadNumber(pack, 0, 2));
    count_ = static_cast<int>(ReadNumber(pack, 2, 2));
    if (cellSize_ < 1 || cellSize_ > kMaxCellSize) Damaged("bad cell size");
    // One offset more than there are cells: the extra one marks the end. Two cells have three
    // offsets, so the records begin at 4 + 12 = 16 and the end offset sits at 12.
    const std::size_t records = kHeaderBytes + 4 * (static_cast<std::size_t>(count_) + 1);
    // The size is tested first, so that reading the end offset cannot run past the pack.
    if (pack.size() < records || records + ReadNumber(pack, records - 4, 4) != pack.size())
        Damaged("bad length");
    // Strictly rising offsets, with the end offset already matched to the pack's size, keep every
    // record inside the pack and at least one byte long. Unpack reads the channel byte without a
    // further test because of this.
    for (int i = 0; i < count_; ++i) {
        if (ReadNumber(pack, kHeaderBytes + 4 * i, 4) >=
            ReadNumber(pack, kHeaderBytes + 4 * i + 4, 4))
            Damaged("bad offsets");
    }
}

void GlyphPack::CopyCell(int index, int width, int height, Surface& target) const {
    CopyUnpacked(Unpack(index), width, height, target);
}

std::vector<std::uint8_t> GlyphPack::Unpack(int index) const {
    if (index < 0 || index >= count_) return {};
    const std::size_t records = kHeaderBytes + 4 * (static_cast<std::size_t>(count_) + 1);
    const std::size_t begin = records + ReadNumber(pack_, kHeaderBytes + 4 * index, 4);
    const std::size_t end = records + ReadNumber(pack_, kHeaderBytes + 4 * index + 4, 4);
    const int channels = pack_[begin];
    if (channels != 1 && channels != 3) Damaged("bad channels");
    const uLong wanted = static_cast<uLong>(cellSize_) * cellSize_ * channels;
    std::vector<std::uint8_t> cell(wanted);
    // Goes in as the room in `cell` and comes out as the bytes written. Data that is too long
    // makes uncompress fail, and data that is too short shows as got != wanted.
    uLongf got = wanted;
    if (uncompress(cell.data(), &got, pack_.data() + begin + 1, end - begin - 1) != Z_OK ||
        got != wanted)
        Damaged("bad cell");
    return cell;
}

void GlyphPack::CopyUnpacked(std::span<const std::uint8_t> cell, int width, int height,
                             Surface& target) const {
    const std::size_t pixels = static_cast<std::size_t>(cellSize_) * cellSize_;
    if (cell.empty()) return;
    // The byte count alone tells the two kinds apart: a cell of 48 x 48 has 2304 bytes in grey and
    // 6912 in colour.
    const int channels = cell.size() == pixels ? 1 : 3;
    const int w = std::min({width, cellSize_, target.Width()});
    const int h = std::min({height, cellSize_, target.Height()});
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* from = cell.data() + static_cast<std::size_t>(y) * cellSize_ * channels;
        std::uint32_t* to = target.Row(y);
        if (channels == 1) {  // the usual glyph: one loop of the grey, no branch a pixel
            for (int x = 0; x < w; ++x) to[x] = Rgb(from[x], from[x], from[x]);
            continue;
        }
        for (int x = 0; x < w; ++x, from += 3) to[x] = Rgb(from[0], from[1], from[2]);
    }
}

void GlyphCache::CopyCell(int index, int width, int height, Surface& target) {
    pack_.CopyUnpacked(Cell(index), width, height, target);
}

// The reference points into kept_, so it holds only until the next call, which may move or replace
// the entry.
const std::vector<std::uint8_t>& GlyphCache::Cell(int index) {
    ++uses_;
    auto kept = std::ranges::find(kept_, index, &Unpacked::index);
    if (kept == kept_.end()) {
        // Unpacked before kept_ is touched: if a damaged record throws, no entry is left with the
        // wrong bytes under this index.
        std::vector<std::uint8_t> bytes = pack_.Unpack(index);
        if (kept_.size() < kCells) {
            kept = kept_.insert(kept_.end(), {index, 0, {}});
        } else {
            // uses_ grows by one on each call, so the smallest lastUse belongs to the cell that
            // has gone unused the longest.
            kept = std::ranges::min_element(kept_, {}, &Unpacked::lastUse);
            kept->index = index;
        }
        kept->bytes = std::move(bytes);
    }
    kept->lastUse = uses_;
    return kept->bytes;
}

std::vector<std::uint8_t> PackGlyphSheet(const Surface& sheet, int cellSize) {
    if (cellSize < 1 || cellSize > kMaxCellSize)
        throw std::invalid_argument("glyph pack: cell size");
    // Whole-number division drops a partial cell at the right or bottom edge: 100 pixels hold two
    // cells of 48.
    const int columns = sheet.Width() / cellSize;
    const int count = columns * (sheet.Height() / cellSize);
    std::vector<std::uint8_t> records;
    std::vector<std::uint8_t> pack;
    AppendNumber(pack, static_cast<unsigned>(cellSize), 2);
    AppendNumber(pack, static_cast<unsigned>(count), 2);
    for (int i = 0; i < count; ++i) {
        // The size so far is where this cell's record will start, so it is written before the
        // record is added. The same line after the loop gives the end offset.
        AppendNumber(pack, static_cast<unsigned>(records.size()), 4);
        const auto record =
            CellRecord(sheet, cellSize * (i % columns), cellSize * (i / columns), cellSize);
        records.insert(records.end(), record.begin(), record.end());
    }
    AppendNumber(pack, static_cast<unsigned>(records.size()), 4);
    pack.insert(pack.end(), records.begin(), records.end());
    return pack;
}

}  // namespace bm
