#pragma once

#include <vector>

#include "game/board.h"
#include "game/cheer_words.h"
#include "game/game_state.h"
#include "graphics/picture_stores.h"
#include "platform/raster/surface.h"
#include "text/uc_font.h"

namespace bm {

// Rows of a block sheet: the normal look, the hover look, the pressed look.
enum SheetRow : int { kNormalRow = 0, kHoverRow = 1, kPressedRow = 2 };

// The top-left pixel of a cell on the board surface.
inline int CellX(const GameState& state, int column) {
    return state.BoardLeft + kCellWidth * column;
}
inline int CellY(int row) {
    return kCellHeight * row;
}

// Copies the sheet picture of `value` in `row` of the sheet onto the cell.
void DrawCellPicture(Surface& board, const GameState& state, const Surface& sheet, Cell cell,
                     int value, SheetRow row);

// Copies frame `frame` of a break strip onto the cell.
void DrawStripFrame(Surface& target, const GameState& state, const Surface& strip, Cell cell,
                    int frame);

// The whole board in its normal look on black, empty cells included.
void DrawBoard(Surface& board, const GameState& state, const Surface& sheet);

// The blocks that prove a lost position, each in the first frame of its break strip.
void MarkDoomedCells(Surface& board, const GameState& state, const PictureStores& pictures,
                     const std::vector<Cell>& cells);

// "手づまり" in red over the board.
void StampStuck(Surface& board, UCFont& font);

// The three words of praise of a clear, one per line, each centred on x = 400.
void WriteCheerWords(Surface& board, UCFont& font, const CheerWordChoice& words);

}  // namespace bm
