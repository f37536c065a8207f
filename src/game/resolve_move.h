#pragma once

#include <vector>

#include "game/board.h"
#include "game/game_state.h"

namespace bm {

// The columns, left to right, whose block in the cell's row equals the cell's block; the cell's
// own column is among them.
std::vector<int> EqualBlocksInRow(const Board& board, const BoardSize& size, Cell cell);

// The fall: every block above an empty cell drops one row (one pass from the bottom up, which
// is enough since a move empties cells of one row only).
void MapRefresh(Board& board, const BoardSize& size);

// A block a move breaks, with the points it adds: its place in the move, from 1.
struct BrokenBlock {
    Cell cell;
    int points = 0;

    bool operator==(const BrokenBlock&) const = default;
};

// What a press of a cell does by the rules alone.
struct MoveResult {
    // Left to right, the order they break in; none when the press is no move (an empty cell, or
    // a block whose value stands once in its row).
    std::vector<BrokenBlock> broken;
    // The position after the fall: the blocks gone, their points added, the attempt counted. The
    // position pressed when the press is no move.
    Position after;
    bool cleared = false;  // the board is empty now

    bool IsMove() const { return !broken.empty(); }
};

// Resolves a press of `cell` on `position`. It touches no records, no view and no clock, so a
// move can be replayed, searched or compared without counting anything.
MoveResult ResolveMove(const Position& position, const BoardSize& size, Cell cell);

}  // namespace bm
