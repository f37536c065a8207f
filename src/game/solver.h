#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/board.h"
#include "game/dead_table.h"
#include "game/game_state.h"

namespace bm {

enum class SolveVerdict { Winnable, Lost, Unknown };

// A long search that still ends (about half a minute on the crowded boards that need all of it):
// it decides every level from its first position, and most positions of play that a hint's
// budget leaves unknown.
inline constexpr std::uint64_t kLongSearchBudget = 50'000'000;

struct SolveResult {
    SolveVerdict verdict = SolveVerdict::Unknown;
    // For a winnable position: the presses that clear it, in order, each a cell (column, row)
    // of the position as it stands at that step.
    std::vector<Cell> moves;
    // Never more than the budget: a position is counted as the search enters it.
    std::uint64_t positionsVisited = 0;
};

// Decides whether a position can still be cleared, by a depth-first search over the moves:
//
//   a position counts once entered; first the values whose blocks all stand on top of their
//   columns are set aside, to be cleared at the end, which changes no verdict; an empty board is
//   won;
//   a position in the table of proven losses, or one the four rules judge lost, is lost;
//   otherwise each move in turn, and the position is lost (and goes into the table) when every
//   move led to a loss.
//
// A bad first choice can bury the search in a large lost subtree, so it starts over in rounds of
// move orders (most blocks first, ties the highest row; the highest row first; the lowest row
// first; then shuffled orders), each attempt allowed a share of the budget that grows every
// round. The table outlives the attempts and the calls, so no proof is made twice while it has
// room. The answer is exact: "Lost" only when every branch was proven lost, "Unknown" when the
// budget ran out first. One solver serves one thread at a time.
//
// The solver remembers the positions along its last win, so a player who follows it gets the
// rest of it at once, without a search.
// The table of proven losses a solver keeps unless told otherwise, the hint's.
inline constexpr std::size_t kSolverTableBytes = 4u << 20;

class Solver {
  public:
    explicit Solver(std::size_t tableBytes = kSolverTableBytes);

    // Boards whose columns are not unbroken runs from the bottom row (the rules never make one)
    // come back Unknown.
    SolveResult Solve(const Board& board, const BoardSize& size, std::uint64_t budget);

    // The memory of the table of proven losses, the solver's only large allocation.
    std::size_t TableBytes() const { return dead_.Bytes(); }

  private:
    void RememberLine(const Board& board, const BoardSize& size, const std::vector<Cell>& moves);
    // The rest of the last win from `board`, when the board lies on it.
    std::optional<std::vector<Cell>> RestOfLine(const Board& board, const BoardSize& size) const;

    DeadTable dead_;
    // The last win: the position before each of its moves.
    std::vector<Board> line_;
    std::vector<Cell> lineMoves_;
    BoardSize lineSize_;
};

}  // namespace bm
