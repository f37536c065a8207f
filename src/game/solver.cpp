#include "game/solver.h"

#include <algorithm>
#include <array>
#include <optional>

#include "game/column_stacks.h"
#include "game/resolve_move.h"

namespace bm {
namespace {

enum class OrderKind { MostBlocksFirst, HighestFirst, LowestFirst, Shuffled };

// The order in which an attempt tries the moves of a position. A shuffled order ranks the moves
// by a hash of the move and its salt, so it is the same wherever the move recurs.
struct MoveOrder {
    OrderKind kind = OrderKind::MostBlocksFirst;
    std::uint64_t salt = 0;
};

// The attempts of one round: three orders a player might follow, then shuffled ones. A search
// that finds no win early in one order often finds one at once in another, so many short
// attempts beat a few long ones.
constexpr int kShuffledOrders = 9;
constexpr std::array<MoveOrder, 3 + kShuffledOrders> RoundOrders() {
    std::array<MoveOrder, 3 + kShuffledOrders> orders{};
    orders[0].kind = OrderKind::MostBlocksFirst;
    orders[1].kind = OrderKind::HighestFirst;
    orders[2].kind = OrderKind::LowestFirst;
    for (int i = 0; i < kShuffledOrders; ++i) orders[3 + i] = {OrderKind::Shuffled, 3u + i};
    return orders;
}
constexpr auto kRoundOrders = RoundOrders();

// The first round's share of the budget for each attempt, and how it grows with each round.
constexpr std::uint64_t kFirstAttempt = 128;
constexpr std::uint64_t kAttemptGrowth = 4;

std::uint64_t ShuffleKey(const StackMove& move, std::uint64_t salt) {
    return MixBits((static_cast<std::uint64_t>(move.level) << 40) ^
                   (static_cast<std::uint64_t>(move.value) << 32) ^ move.columns ^
                   (salt * 0x9E3779B97F4A7C15ull));
}

// Where a move stands in an order: the lower, the sooner it is tried.
std::uint64_t Rank(const MoveOrder& order, const StackMove& move) {
    const std::uint64_t fewer = kBoardColumns - move.Blocks();
    const std::uint64_t lower = static_cast<std::uint64_t>(move.level);
    const std::uint64_t higher = kBoardRows - lower;
    switch (order.kind) {
        case OrderKind::MostBlocksFirst:
            return fewer << 8 | higher;
        case OrderKind::HighestFirst:
            return higher << 8 | fewer;
        case OrderKind::LowestFirst:
            return lower << 8 | fewer;
        case OrderKind::Shuffled:
            return ShuffleKey(move, order.salt);
    }
    return 0;
}

// The moves of a position in the order of an attempt.
void SortMoves(MoveList& list, const MoveOrder& order) {
    std::array<std::pair<std::uint64_t, StackMove>, kMostMoves> ranked;
    for (int i = 0; i < list.count; ++i) ranked[i] = {Rank(order, list.moves[i]), list.moves[i]};
    std::sort(ranked.begin(), ranked.begin() + list.count,
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int i = 0; i < list.count; ++i) list.moves[i] = ranked[i].second;
}

enum class Outcome { Won, Lost, OutOfBudget };

// One attempt: a depth-first search in one move order that stops at `limit` positions.
class Attempt {
  public:
    Attempt(DeadTable& dead, MoveOrder order, std::uint64_t& visited, std::uint64_t limit)
        : dead_(dead), order_(order), visited_(visited), limit_(limit) {}

    // Takes off from `position` the values a win clears last, then searches what is left.
    Outcome Search(ColumnStacks& position) {
        if (visited_ >= limit_) return Outcome::OutOfBudget;
        ++visited_;
        std::array<StackMove, kHighestBlockValue> takenOff;
        const int taken = position.TakeOffTopValues(takenOff);
        const Outcome outcome = SearchTaken(position);
        // The values taken off are cleared after everything else, so their moves come last.
        if (outcome == Outcome::Won) {
            path_.insert(path_.begin(), takenOff.begin(), takenOff.begin() + taken);
        }
        return outcome;
    }

    // The winning moves, last first.
    const std::vector<StackMove>& Path() const { return path_; }

  private:
    // The search of a position with no value left whose blocks all stand on top.
    Outcome SearchTaken(const ColumnStacks& position) {
        if (position.Blocks() == 0) return Outcome::Won;
        if (dead_.Contains(position.Print())) return Outcome::Lost;
        MoveList list = position.Moves();
        SortMoves(list, order_);
        for (int i = 0; i < list.count; ++i) {
            const StackMove& move = list.moves[i];
            ColumnStacks next = position;
            next.Apply(move);
            if (next.ValueOutnumbered(move.value)) continue;
            const Outcome outcome = Search(next);
            if (outcome == Outcome::Won) path_.push_back(move);
            if (outcome != Outcome::Lost) return outcome;
        }
        if (list.count > 0) dead_.Insert(position.Print());
        return Outcome::Lost;
    }

    DeadTable& dead_;
    MoveOrder order_;
    std::uint64_t& visited_;
    std::uint64_t limit_;
    std::vector<StackMove> path_;
};

std::vector<Cell> CellsOf(const std::vector<StackMove>& lastFirst, const BoardSize& size) {
    std::vector<Cell> cells;
    for (auto move = lastFirst.rbegin(); move != lastFirst.rend(); ++move) {
        cells.push_back({move->FirstColumn(), RowOfLevel(size, move->level)});
    }
    return cells;
}

// Rounds of attempts, one in each order, every round allowing each attempt more positions, until
// one attempt decides or the budget is spent.
SolveResult SearchInRounds(DeadTable& dead, const ColumnStacks& start, const BoardSize& size,
                           std::uint64_t budget) {
    SolveResult result;
    for (std::uint64_t share = kFirstAttempt; result.positionsVisited < budget;
         share = share < budget / kAttemptGrowth ? share * kAttemptGrowth : budget) {
        for (const MoveOrder& order : kRoundOrders) {
            const std::uint64_t left = budget - result.positionsVisited;
            const std::uint64_t limit = share < left ? result.positionsVisited + share : budget;
            Attempt attempt(dead, order, result.positionsVisited, limit);
            ColumnStacks position = start;
            const Outcome outcome = attempt.Search(position);
            if (outcome == Outcome::Won) {
                result.verdict = SolveVerdict::Winnable;
                result.moves = CellsOf(attempt.Path(), size);
                return result;
            }
            if (outcome == Outcome::Lost) {
                result.verdict = SolveVerdict::Lost;
                return result;
            }
        }
    }
    return result;
}

}  // namespace

Solver::Solver(std::size_t tableBytes) : dead_(tableBytes) {}

void Solver::RememberLine(const Board& board, const BoardSize& size,
                          const std::vector<Cell>& moves) {
    line_.clear();
    lineMoves_ = moves;
    lineSize_ = size;
    Position step;
    step.Board = board;
    step.BlocksLeft = board.CountBlocks();
    for (const Cell& move : moves) {
        line_.push_back(step.Board);
        step = ResolveMove(step, size, move).after;
    }
}

std::optional<std::vector<Cell>> Solver::RestOfLine(const Board& board,
                                                    const BoardSize& size) const {
    if (size.MaxColumn != lineSize_.MaxColumn || size.MaxRow != lineSize_.MaxRow) {
        return std::nullopt;
    }
    const auto found = std::find(line_.begin(), line_.end(), board);
    if (found == line_.end()) return std::nullopt;
    return std::vector<Cell>(lineMoves_.begin() + (found - line_.begin()), lineMoves_.end());
}

SolveResult Solver::Solve(const Board& board, const BoardSize& size, std::uint64_t budget) {
    SolveResult result;
    if (std::optional<std::vector<Cell>> rest = RestOfLine(board, size)) {
        result.verdict = SolveVerdict::Winnable;
        result.moves = std::move(*rest);
        return result;
    }
    const std::optional<ColumnStacks> start = ColumnStacks::FromBoard(board, size);
    if (!start || budget == 0) return result;
    if (start->LostByRules()) {
        result.positionsVisited = 1;
        result.verdict = SolveVerdict::Lost;
        return result;
    }
    result = SearchInRounds(dead_, *start, size, budget);
    if (result.verdict == SolveVerdict::Winnable) RememberLine(board, size, result.moves);
    return result;
}

}  // namespace bm
