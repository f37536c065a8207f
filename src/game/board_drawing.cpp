#include "game/board_drawing.h"

#include <string>

#include "platform/raster/raster.h"

namespace bm {

void DrawCellPicture(Surface& target, const BoardScreen& screen, const Surface& sheet, Cell cell,
                     int value, SheetRow row) {
    BitBlt(target, screen.CellX(cell.column), BoardScreen::CellY(cell.row), kCellWidth, kCellHeight,
           sheet, kCellWidth * value, kCellHeight * row);
}

void DrawStripFrame(Surface& target, int x, int y, const Surface& strip, int frame) {
    BitBlt(target, x, y, kCellWidth, kCellHeight, strip, kCellWidth * frame, 0);
}

void DrawBoard(Surface& target, const Board& board, const BoardSize& size,
               const BoardScreen& screen, const Surface& sheet) {
    target.Fill(kBlack);
    for (int column = 0; column <= size.MaxColumn; ++column) {
        for (int row = 0; row <= size.MaxRow; ++row) {
            DrawCellPicture(target, screen, sheet, {column, row}, board.At(row, column),
                            kNormalRow);
        }
    }
}

void MarkDoomedCells(Surface& target, const Board& board, const BoardScreen& screen,
                     const PictureStores& pictures, const std::vector<Cell>& cells) {
    for (const Cell& cell : cells) {
        const int value = board.At(cell.row, cell.column);
        DrawStripFrame(target, screen.CellX(cell.column), BoardScreen::CellY(cell.row),
                       pictures.PicFade(value), 0);
    }
}

void StampStuck(Surface& board, UCFont& font) {
    font.FontWrite(board, u"Ⅱ手づまり", 208, 152, 2.0f, 2.0f, 96);
}

void WriteCheerWords(Surface& board, UCFont& font, const CheerWordChoice& words) {
    // Each list's word has its own colour and line, 96 pixels apart.
    static constexpr char16_t kCodes[] = {u'Ⅲ', u'Ⅳ', u'Ⅴ'};
    static constexpr int kTops[] = {108, 204, 300};
    for (std::size_t i = 0; i < words.size(); ++i) {
        const int length = static_cast<int>(words[i].size());
        font.FontWrite(board, kCodes[i] + std::u16string(words[i]), 400 - 48 * length, kTops[i],
                       2.0f, 2.0f, 96);
    }
}

}  // namespace bm
