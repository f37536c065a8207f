#pragma once

#include <vector>

#include "game/board.h"
#include "game/game_state.h"

namespace bm {

// The verdict on a position: found is 0 when the position may still be cleared; otherwise the
// position is lost and DoomedCells holds the blocks that prove it, in the order found.
struct Judgement {
    int found = 0;
    std::vector<Cell> DoomedCells;

    bool Lost() const { return found > 0; }
};

// Four fixed rules, the first that finds something wins: a lone value; a value whose blocks all
// stand in one column; a value outnumbered outside its fullest column; a board with no row that
// holds two equal blocks. Looks at columns 0 to MaxColumn and rows 0 to MaxRow.
Judgement JudgeBoard(const Position& position, const BoardSize& size);

// A lost position takes no more presses until a level is built again.
void GameOver(BoardScreen& screen);

// The judgement after every redraw of the board: judges and locks a lost board.
Judgement JudgeAndLock(Game& game);

}  // namespace bm
