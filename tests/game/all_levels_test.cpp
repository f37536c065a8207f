// Decides every level from its first position, and checks each verdict apart from the solver:
// a win is played press by press through the game to the level's clear, a loss is searched
// again with no rule to cut the search short. Prints the levels that cannot be cleared.
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "game/level.h"
#include "game/move.h"
#include "game/solver.h"
#include "solver_support.h"

namespace bm {
namespace {

constexpr std::uint64_t kNoLimit = std::numeric_limits<std::uint64_t>::max();

// A game on `level` with every level open.
struct LevelGame {
    explicit LevelGame(int level) {
        Ending(progress);
        progress.CurrentLevel = level;
        MakeMap(game, progress);
    }
    Game game;
    Progress progress;
};

// Presses each cell; true when the last press, and no earlier one, clears.
bool PressesClear(int level, const std::vector<Cell>& presses) {
    LevelGame played(level);
    for (std::size_t i = 0; i < presses.size(); ++i) {
        const PressOutcome outcome = ApplyPress(played.game, played.progress, presses[i]);
        if (outcome.broken < 2) return false;
        if (outcome.cleared != (i + 1 == presses.size())) return false;
    }
    return !presses.empty();
}

TEST(AllLevels, EveryVerdictHoldsApartFromTheSolver) {
    Solver solver;
    std::vector<int> unclearable;
    std::uint64_t positions = 0;
    for (int level = 1; level <= LastLevel(kBonusLevels); ++level) {
        const LevelGame start(level);
        const Board& board = start.game.position.Board;
        const SolveResult result = solver.Solve(board, start.game.size, kNoLimit);
        positions += result.positionsVisited;
        ASSERT_NE(result.verdict, SolveVerdict::Unknown) << "level " << level;
        if (result.verdict == SolveVerdict::Winnable) {
            EXPECT_TRUE(PressesClear(level, result.moves)) << "level " << level;
            continue;
        }
        test::ExhaustiveSearch plain(start.game.size);
        EXPECT_FALSE(plain.Winnable(board)) << "level " << level;
        unclearable.push_back(level);
    }
    std::string list;
    for (const int level : unclearable) list += ' ' + std::to_string(level);
    std::printf("Levels that cannot be cleared from their first position:%s\n", list.c_str());
    std::printf("Positions visited by the solver: %llu\n",
                static_cast<unsigned long long>(positions));
}

}  // namespace
}  // namespace bm
