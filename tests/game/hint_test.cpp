#include "game/hint.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "game/level.h"
#include "solver_support.h"

namespace bm {
namespace {

using test::OpenMoves;
using test::PlayMove;

constexpr std::uint64_t kNoLimit = std::numeric_limits<std::uint64_t>::max();

struct Sample {
    Board board;
    BoardSize size;
};

// The first position of a level, and positions reached from it by random presses.
std::vector<Sample> RandomPlay(int count, int seed) {
    RandomGenerator random;
    random.Seed(seed);
    std::vector<Sample> samples;
    while (static_cast<int>(samples.size()) < count) {
        Game game = test::BuiltLevel(RandomUpTo(random, 500));
        Board board = game.position.Board;
        const int presses = RandomIndex(random, board.CountBlocks() / 2);
        for (int i = 0; i < presses; ++i) {
            const std::vector<Cell> moves = OpenMoves(board, game.size);
            if (moves.empty()) break;
            PlayMove(board, game.size,
                     moves[RandomIndex(random, static_cast<int>(moves.size()) - 1)]);
        }
        if (board.CountBlocks() > 0) samples.push_back({board, game.size});
    }
    return samples;
}

// A hint's press keeps the board clearable, and its notice that the board cannot be cleared
// holds: both checked by a second solver with no budget.
TEST(Hint, PressLeadsToAWinAndCannotBeClearedHolds) {
    Solver solver;
    int presses = 0;
    int lost = 0;
    for (const Sample& sample : RandomPlay(60, 7)) {
        const Hint hint = FindHint(solver, sample.board, sample.size);
        EXPECT_LE(hint.positionsVisited, kHintBudget);
        if (hint.kind == HintKind::NoHint) continue;
        if (hint.kind == HintKind::CannotBeCleared) {
            ++lost;
            EXPECT_EQ(Solver().Solve(sample.board, sample.size, kNoLimit).verdict,
                      SolveVerdict::Lost);
            continue;
        }
        ++presses;
        Board after = sample.board;
        ASSERT_TRUE(PlayMove(after, sample.size, hint.press));
        EXPECT_EQ(Solver().Solve(after, sample.size, kNoLimit).verdict, SolveVerdict::Winnable);
    }
    EXPECT_GT(presses, 0);
    EXPECT_GT(lost, 0);
}

// A player who takes every hint clears the level, and only the first hint searches.
TEST(Hint, FollowingTheHintsClearsWithoutSearchingAgain) {
    int followed = 0;
    for (const int level : {2, 90, 333}) {
        Game game = test::BuiltLevel(level);
        Solver solver;
        Board board = game.position.Board;
        Hint hint = FindHint(solver, board, game.size);
        if (hint.kind != HintKind::Press) continue;
        ++followed;
        EXPECT_GT(hint.positionsVisited, 0u);
        while (hint.kind == HintKind::Press) {
            ASSERT_TRUE(PlayMove(board, game.size, hint.press)) << "level " << level;
            hint = FindHint(solver, board, game.size);
            if (board.CountBlocks() > 0) {
                EXPECT_EQ(hint.positionsVisited, 0u);
            }
        }
        EXPECT_EQ(board.CountBlocks(), 0) << "level " << level;
    }
    EXPECT_GT(followed, 0);
}

// Out of budget the hint has nothing to say, and spends exactly its budget.
TEST(Hint, NoHintWhenTheBudgetRunsOut) {
    int hard = 0;
    for (int level = 301; level <= 320; ++level) {
        Game game = test::BuiltLevel(level);
        if (Solver().Solve(game.position.Board, game.size, kNoLimit).positionsVisited <= 50) {
            continue;
        }
        ++hard;
        Solver solver;
        const Hint hint = FindHint(solver, game.position.Board, game.size, 50);
        EXPECT_EQ(hint.kind, HintKind::NoHint) << "level " << level;
        EXPECT_EQ(hint.positionsVisited, 50u);
    }
    EXPECT_GT(hard, 0);
}

}  // namespace
}  // namespace bm
