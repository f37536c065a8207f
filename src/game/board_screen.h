#pragma once

#include "game/board.h"

namespace bm {

// How the board meets the player on its surface: where column 0 lies and whether presses count.
// Drawing places a cell with CellX and CellY; press and hover find it again with CellAtPixel, so
// all three agree on the one BoardLeft. A build sets both for its level.
struct BoardScreen {
    int BoardLeft = 0;         // pixel x of column 0 on the board surface
    bool BoardLocked = false;  // presses on the board are ignored (a lost position, a clear)

    // The top-left pixel of a cell on the board surface.
    int CellX(int column) const { return BoardLeft + kCellWidth * column; }
    static int CellY(int row) { return kCellHeight * row; }

    // The cell whose area holds pixel (x, y). The column is truncated toward zero, so the 95
    // pixels left of column 0 still give column 0; the cell may lie outside the grid.
    Cell CellAtPixel(int x, int y) const;
};

}  // namespace bm
