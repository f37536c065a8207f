/*
 * Finds the cell an arrow key leads to by scanning the board outward from the current one.
 * ArrowTarget tries the arrow's direction first, then staying on a block, then the bottom-left
 * block, which is also where it begins without a current cell. The board is only read, and the
 * result is empty only when the bottom row is.
 */
#include "game/current_cell.h"

namespace bm {
namespace {

bool HoldsBlock(const Board& board, Cell cell) {
    return board.At(cell.row, cell.column) >= 1;
}

// The top block of a column, or none when it is empty. Blocks stand in one run down to the
// bottom row.
std::optional<int> TopRow(const Board& board, int column) {
    for (int row = 0; row < kBoardRows; ++row) {
        if (board.At(row, column) >= 1) return row;
    }
    return std::nullopt;
}

std::optional<Cell> BottomLeftBlock(const Board& board) {
    for (int column = 0; column < kBoardColumns; ++column) {
        // The bottom row alone decides, since a column without a block there counts as empty.
        if (HoldsBlock(board, {column, kBoardRows - 1})) return Cell{column, kBoardRows - 1};
    }
    return std::nullopt;
}

std::optional<Cell> Sideways(const Board& board, Cell from, int step) {
    for (int column = from.column + step; column >= 0 && column < kBoardColumns; column += step) {
        if (const std::optional<int> top = TopRow(board, column)) {
            // Row numbers grow downward, so the larger one is the lower cell: from row 3 to a
            // column topped at row 7 the result is row 7, from row 9 it stays 9.
            return Cell{column, from.row > *top ? from.row : *top};
        }
    }
    return std::nullopt;
}

std::optional<Cell> Upright(const Board& board, Cell from, int step) {
    for (int row = from.row + step; row >= 0 && row < kBoardRows; row += step) {
        if (HoldsBlock(board, {from.column, row})) return Cell{from.column, row};
    }
    return std::nullopt;
}

std::optional<Cell> NearestThatWay(const Board& board, Cell from, Arrow arrow) {
    switch (arrow) {
        case Arrow::Left:
            return Sideways(board, from, -1);
        case Arrow::Right:
            return Sideways(board, from, +1);
        case Arrow::Up:
            return Upright(board, from, -1);
        case Arrow::Down:
            return Upright(board, from, +1);
    }
    return std::nullopt;
}

}  // namespace

std::optional<Cell> ArrowTarget(const Board& board, std::optional<Cell> current, Arrow arrow) {
    if (!current) return BottomLeftBlock(board);
    if (const std::optional<Cell> next = NearestThatWay(board, *current, arrow)) return next;
    if (HoldsBlock(board, *current)) return current;
    return BottomLeftBlock(board);
}

}  // namespace bm
