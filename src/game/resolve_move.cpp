/*
 * Works out a press on a copy of the position: equal blocks of the row are found, broken with
 * rising points, and the rest falls.
 */
#include "game/resolve_move.h"

namespace bm {

std::vector<int> EqualBlocksInRow(const Board& board, const BoardSize& size, Cell cell) {
    const int value = board.At(cell.row, cell.column);
    std::vector<int> columns;
    for (int column = 0; column <= size.MaxColumn; ++column) {
        if (board.At(cell.row, column) == value) columns.push_back(column);
    }
    return columns;
}

// Going upward, a gap filled from above moves up with the pass: with row 9 empty, block 8 drops to
// 9, then block 7 into 8. Row 0 has nothing above it and is only emptied.
void MapRefresh(Board& board, const BoardSize& size) {
    for (int row = size.MaxRow; row >= 1; --row) {
        for (int column = 0; column <= size.MaxColumn; ++column) {
            if (board.At(row, column) != 0) continue;
            board.Set(row, column, board.At(row - 1, column));
            board.Set(row - 1, column, 0);
        }
    }
}

MoveResult ResolveMove(const Position& position, const BoardSize& size, Cell cell) {
    MoveResult result;
    result.after = position;
    // Board::At reads a cell outside the grid as empty.
    if (position.Board.At(cell.row, cell.column) < 1) return result;
    const std::vector<int> columns = EqualBlocksInRow(position.Board, size, cell);
    if (columns.size() < 2) return result;
    Position& after = result.after;
    // Three equal blocks bring 1 + 2 + 3 = 6 points.
    for (const int column : columns) {
        const BrokenBlock block{{column, cell.row}, static_cast<int>(result.broken.size()) + 1};
        result.broken.push_back(block);
        after.Board.Set(cell.row, column, 0);
        --after.BlocksLeft;
        after.Score += block.points;
    }
    after.AttemptCounted = true;
    MapRefresh(after.Board, size);
    // Relies on BlocksLeft matching the board; the cells are not counted again.
    result.cleared = after.BlocksLeft <= 0;
    return result;
}

}  // namespace bm
