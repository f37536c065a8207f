#pragma once

#include "game/board.h"
#include "game/game_state.h"

namespace bm {

// Builds `level`, one outside the catalogue, from the random generator (which MakeMap has just
// seeded with the level number): pass after pass, a group of two to four blocks of one value,
// new to its row, is inserted into that row; each pass is the reverse of a legal move. Sets
// Board, MaxColumn, BoardLeft and BlocksLeft.
void MakeMapAuto(Game& game, int level);

// The highest column a generated level uses: 4 up to level 100, then 5, 6 and from 301 on 7.
int GeneratedMaxColumn(int level);

// Puts `value` into (row, column), lifting the block there and everything above it by one row.
// A column already holding a block on row 0 has no room for its top block: that block leaves
// the board. Returns the change in the number of blocks on the board (1, or 0 when a block left).
int InsertBlock(Board& board, int row, int column, int value);

}  // namespace bm
