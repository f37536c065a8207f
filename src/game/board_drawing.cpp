/*
 * Paints the playing field on a surface and puts cell pictures, a focus frame and large words on
 * top. A board redraw composes each line in a buffer and compares it with the pixels already on
 * the target, so the target itself is the record of what is shown and no state is kept between
 * calls. Marks, frames and words go straight onto the surface they are given; the next board
 * redraw of that surface wipes them, so they have to be drawn after it. Notices are first cut into
 * pieces, then packed into lines, then written centred.
 */
#include "game/board_drawing.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/raster/raster.h"

namespace bm {

// The sheet is a grid with the block value across and the look down: value 3 in sheet row 1 is
// copied from (288, 48).
void DrawCellPicture(Surface& target, const BoardScreen& screen, const Surface& sheet, Cell cell,
                     int value, SheetRow row) {
    BitBlt(target, screen.CellX(cell.column), BoardScreen::CellY(cell.row), kCellWidth, kCellHeight,
           sheet, kCellWidth * value, kCellHeight * row);
}

void DrawStripFrame(Surface& target, int x, int y, const Surface& strip, int frame) {
    BitBlt(target, x, y, kCellWidth, kCellHeight, strip, kCellWidth * frame, 0);
}

namespace {

// Line `y` of the board's picture as DrawBoard leaves it: black, and across the grid's rows the
// normal look of each cell.
void BoardLine(std::vector<std::uint32_t>& line, int y, const Board& board, const BoardSize& size,
               const BoardScreen& screen, const Surface& sheet) {
    std::fill(line.begin(), line.end(), kBlack);
    // Counts rows from the target's top edge, so y = 100 falls in row 2. Lines below the last row
    // in play stay black.
    const int row = y / kCellHeight;
    if (row > size.MaxRow) return;
    const int width = static_cast<int>(line.size());
    const int sheetY = kCellHeight * kNormalRow + y - BoardScreen::CellY(row);
    for (int column = 0; column <= size.MaxColumn; ++column) {
        const int left = screen.CellX(column);
        const int from = std::max(left, 0), to = std::min(left + kCellWidth, width);
        if (from >= to) continue;  // wholly outside the target
        // Offset from a target x to a sheet x. With value 3 and left = 10 it is 278, so target
        // pixel 10 reads sheet pixel 288. It may be negative on its own; only its sum with x has
        // to lie on the sheet.
        const int sheetX = kCellWidth * board.At(row, column) - left;
        if (sheetY >= 0 && sheetY < sheet.Height() && sheetX + from >= 0 &&
            sheetX + to <= sheet.Width()) {
            std::copy(sheet.Row(sheetY) + sheetX + from, sheet.Row(sheetY) + sheetX + to,
                      line.begin() + from);
            continue;
        }
        // Reached when the cell's source span is not wholly on the sheet, where copying through a
        // row pointer would read outside the row.
        for (int x = from; x < to; ++x) line[x] = sheet.Pixel(sheetX + x, sheetY);
    }
}

}  // namespace

// Returns the box around all pixels that changed, with right and bottom exclusive. The box may
// also enclose unchanged pixels.
RedrawnArea RedrawBoard(Surface& target, const Board& board, const BoardSize& size,
                        const BoardScreen& screen, const Surface& sheet) {
    std::vector<std::uint32_t> line(static_cast<std::size_t>(target.Width()));
    // Starts inside out, so the first changed line sets all four edges; if nothing changes, left
    // stays at the width and right at 0.
    RedrawnArea changed{target.Width(), target.Height(), 0, 0};
    for (int y = 0; y < target.Height(); ++y) {
        BoardLine(line, y, board, size, screen, sheet);
        std::uint32_t* shown = target.Row(y);
        const ChangedSpan span = FindChange(line.data(), shown, target.Width());
        if (span.Empty()) continue;
        // Only the stretch from the first to the last differing pixel is written; the rest of the
        // line already matches.
        std::copy(line.begin() + span.first, line.begin() + span.last, shown + span.first);
        changed.left = std::min(changed.left, span.first);
        changed.right = std::max(changed.right, span.last);
        changed.top = std::min(changed.top, y);
        changed.bottom = y + 1;
    }
    return changed;
}

void DrawBoard(Surface& target, const Board& board, const BoardSize& size,
               const BoardScreen& screen, const Surface& sheet) {
    RedrawBoard(target, board, size, screen, sheet);
}

void MarkDoomedCells(Surface& target, const Board& board, const BoardScreen& screen,
                     const PictureStores& pictures, const std::vector<Cell>& cells) {
    for (const Cell& cell : cells) {
        // At takes the row first, while Cell holds the column first.
        const int value = board.At(cell.row, cell.column);
        DrawStripFrame(target, screen.CellX(cell.column), BoardScreen::CellY(cell.row),
                       pictures.PicFade(value), 0);
    }
}

void DrawFocusFrame(Surface& target, const BoardScreen& screen, Cell cell) {
    // Two white pixels wide, a dark pixel on either side, one pixel in from the cell's edge.
    constexpr int kInset = 1, kThick = 4;
    constexpr Color kEdge = 0x101010;
    const int left = screen.CellX(cell.column) + kInset;
    const int top = BoardScreen::CellY(cell.row) + kInset;
    const int width = kCellWidth - 2 * kInset, height = kCellHeight - 2 * kInset;
    // The order matters: the dark band, 4 pixels thick, goes down first, then the white one, 2
    // thick and one pixel further in, covers its middle and leaves a dark pixel on each side.
    for (const auto& [grow, color] : {std::pair{0, kEdge}, std::pair{1, kWhite}}) {
        const int l = left + grow, t = top + grow, w = width - 2 * grow, h = height - 2 * grow;
        const int band = kThick - 2 * grow;
        FillBox(target, l, t, w, band, color);
        FillBox(target, l, t + h - band, w, band, color);
        FillBox(target, l, t, band, h, color);
        FillBox(target, l + w - band, t, band, h, color);
    }
}

namespace {

// A word of double-size glyphs, 96 pixels apart, centred on x = 400: the four glyphs of
// "手づまり" start at 208.
void WriteCentred(Surface& board, UCFont& font, char16_t colour, std::u16string_view word, int y) {
    // Measured before the colour character is put in front, since that would otherwise shift the
    // word half a glyph left.
    const int length = static_cast<int>(word.size());
    font.FontWrite(board, colour + std::u16string(word), 400 - 48 * length, y, 2.0f, 2.0f, 96);
}

}  // namespace

void StampStuck(Surface& board, UCFont& font, Language language) {
    WriteCentred(board, font, u'Ⅱ', Text(TextId::Stuck, language), 152);
}

void WriteCheerWords(Surface& board, UCFont& font, const CheerWordChoice& words,
                     Language language) {
    // Each list's word has its own colour and line, 96 pixels apart.
    static constexpr char16_t kCodes[] = {u'Ⅲ', u'Ⅳ', u'Ⅴ'};
    static constexpr int kTops[] = {108, 204, 300};
    // The index also picks from the two tables above, so a choice may hold at most three words.
    for (std::size_t i = 0; i < words.size(); ++i) {
        WriteCentred(board, font, kCodes[i], Text(words[i], language), kTops[i]);
    }
}

namespace {

bool IsHiragana(char16_t c) {
    return c >= u'\u3041' && c <= u'\u309F';
}

bool IsKatakanaOrKanji(char16_t c) {
    return (c >= u'\u30A0' && c <= u'\u30FF') || (c >= u'\u4E00' && c <= u'\u9FFF');
}

// A piece of a notice, and whether a blank stood before it.
struct NoticePiece {
    std::u16string_view text;
    bool afterBlank;
};

// Cuts at blanks and where hiragana is followed by katakana or kanji: "もう一度 やる" gives "もう", "一度"
// and, after a blank, "やる". The pieces are views into the text, which must outlive them. A blank
// at the very end leaves no piece.
std::vector<NoticePiece> NoticePieces(std::u16string_view text) {
    std::vector<NoticePiece> pieces;
    std::size_t start = 0;
    bool afterBlank = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u' ') {
            pieces.push_back({text.substr(start, i - start), afterBlank});
            start = i + 1;
            afterBlank = true;
        } else if (i > start && IsHiragana(text[i - 1]) && IsKatakanaOrKanji(text[i])) {
            pieces.push_back({text.substr(start, i - start), afterBlank});
            start = i;
            afterBlank = false;
        }
    }
    if (start < text.size()) pieces.push_back({text.substr(start), afterBlank});
    return pieces;
}

}  // namespace

// Fills each line with as many pieces as fit. The blank counts towards the length and is written
// only when its piece joins a line, so it vanishes at a line break. A piece longer than the limit
// gets a line of its own, uncut; empty text gives no lines.
std::vector<std::u16string> NoticeLines(std::u16string_view text) {
    std::vector<std::u16string> lines;
    for (const NoticePiece& piece : NoticePieces(text)) {
        const std::size_t blank = piece.afterBlank ? 1 : 0;
        if (!lines.empty() &&
            lines.back().size() + blank + piece.text.size() <= kNoticeLineLength) {
            if (piece.afterBlank) lines.back() += u' ';
            lines.back() += piece.text;
        } else {
            lines.emplace_back(piece.text);
        }
    }
    return lines;
}

void WriteNotice(Surface& board, UCFont& font, TextId text, Language language) {
    constexpr int kPitch = 96;
    constexpr int kMiddleLineTop = 204;
    const std::vector<std::u16string> lines = NoticeLines(Text(text, language));
    const int count = static_cast<int>(lines.size());
    const int centre = board.Width() / 2;
    for (int i = 0; i < count; ++i) {
        const int length = static_cast<int>(lines[i].size());
        // The block of lines is centred on the middle line's place: one line starts at 204, two at
        // 156 and 252, three at 108, 204 and 300. The leading colour character is not part of the
        // length used for centring.
        font.FontWrite(board, u'Ⅰ' + lines[i], centre - kPitch / 2 * length,
                       kMiddleLineTop + kPitch * i - kPitch / 2 * (count - 1), 2.0f, 2.0f, kPitch);
    }
}

}  // namespace bm
