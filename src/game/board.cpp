/*
 * Guards a grid of block values with one bounds test: a read outside the grid gives 0, while a bad
 * write throws before any cell changes.
 */
#include "game/board.h"

#include <stdexcept>
#include <string>

namespace bm {

bool Board::Inside(int row, int column) {
    return row >= 0 && row < kBoardRows && column >= 0 && column < kBoardColumns;
}

std::int32_t Board::At(int row, int column) const {
    return Inside(row, column) ? cells_[row][column] : 0;
}

void Board::Set(int row, int column, std::int32_t value) {
    // Only position and value are checked. Keeping each column's blocks in one unbroken run is
    // left to the caller.
    if (!Inside(row, column) || value < 0 || value > kHighestBlockValue) {
        throw std::out_of_range("board cell (" + std::to_string(row) + ", " +
                                std::to_string(column) + ") cannot hold " + std::to_string(value));
    }
    cells_[row][column] = value;
}

int Board::CountBlocks() const {
    int blocks = 0;
    for (const auto& row : cells_) {
        for (const std::int32_t value : row) blocks += value != 0 ? 1 : 0;
    }
    return blocks;
}

}  // namespace bm
