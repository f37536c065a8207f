#pragma once

#include <optional>

#include "game/board.h"

namespace bm {

// The current cell is the one the pointer last lay over or the arrow keys moved to; it shows the
// hover look when it holds a block, and Return presses it.

enum class Arrow { Left, Right, Up, Down };

// The cell an arrow key makes current. Up and down go to the nearest block of the column that
// way; left and right to the nearest column that way holding blocks, in the same row or, when
// that column is lower, on its top block. Empty cells are skipped. With no current cell, or from
// a cell without a block that finds none, the keys start on the bottom-left block; a block that
// finds none stays. None only on an empty board.
std::optional<Cell> ArrowTarget(const Board& board, std::optional<Cell> current, Arrow arrow);

}  // namespace bm
