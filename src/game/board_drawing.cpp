#include "game/board_drawing.h"

#include <string>

#include "platform/raster/raster.h"

namespace bm {

void DrawCellPicture(Surface& board, const GameState& state, const Surface& sheet, Cell cell,
                     int value, SheetRow row) {
    BitBlt(board, CellX(state, cell.column), CellY(cell.row), kCellWidth, kCellHeight, sheet,
           kCellWidth * value, kCellHeight * row);
}

void DrawStripFrame(Surface& target, const GameState& state, const Surface& strip, Cell cell,
                    int frame) {
    BitBlt(target, CellX(state, cell.column), CellY(cell.row), kCellWidth, kCellHeight, strip,
           kCellWidth * frame, 0);
}

void DrawBoard(Surface& board, const GameState& state, const Surface& sheet) {
    board.Fill(kBlack);
    for (int column = 0; column <= state.MaxColumn; ++column) {
        for (int row = 0; row <= state.MaxRow; ++row) {
            DrawCellPicture(board, state, sheet, {column, row}, state.Board.At(row, column),
                            kNormalRow);
        }
    }
}

void MarkDoomedCells(Surface& board, const GameState& state, const PictureStores& pictures,
                     const std::vector<Cell>& cells) {
    for (const Cell& cell : cells) {
        const int value = state.Board.At(cell.row, cell.column);
        DrawStripFrame(board, state, pictures.PicFade(value), cell, 0);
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
