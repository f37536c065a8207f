#pragma once

#include <cstdint>

#include "game/board.h"
#include "game/game_state.h"
#include "game/solver.h"
#include "text/texts.h"

namespace bm {

// How far a hint searches: enough for nearly every position a player meets, and quick enough
// that the answer comes while the key is still down.
inline constexpr std::uint64_t kHintBudget = 20000;

// What a hint tells the player: a block to press, or a notice that the board cannot be cleared
// any more, or that the search found no answer within its budget.
enum class HintKind { Press, CannotBeCleared, NoHint };

struct Hint {
    HintKind kind = HintKind::NoHint;
    // Press: the block to press, a cell of the board asked about.
    Cell press;
    std::uint64_t positionsVisited = 0;
};

// The first press of a win the solver finds for the board within the budget. The solver keeps
// the rest of that win, so the next hint along it needs no search.
Hint FindHint(Solver& solver, const Board& board, const BoardSize& size,
              std::uint64_t budget = kHintBudget);

// The words of a hint that is a notice (CannotBeCleared or NoHint).
TextId NoticeText(HintKind kind);

}  // namespace bm
