// The move as a value: ResolveMove says what a press does exactly as Press shows and counts it.
#include "game/resolve_move.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/level.h"
#include "game/move.h"
#include "solver_support.h"

namespace bm {
namespace {

using test::LevelsOfEachShape;
using test::OpenMoves;

// What a press showed, step by step: the blocks whose break it played, the score on the bar
// after each, and the board of the first redraw (the fall, or the emptied board of a clear).
class WatchingView final : public GameView {
  public:
    explicit WatchingView(const Game& game) : game_(game) {}

    void UseBlockSet(int) override {}
    void ShowScore() override {
        if (broken.size() > scores.size()) scores.push_back(game_.position.Score);
    }
    void ShowBoard(const Judgement&) override {
        if (!board) board = game_.position.Board;
    }
    void ShowPressed(Cell) override {}
    void ShowBreak(Cell cell) override { broken.push_back(cell); }
    void ShowEmptied(Cell) override {}
    void KeepRecords() override {}
    void ShowCheer(const CheerWordChoice&) override {}
    void Pause(double) override {}
    void ShowEnding() override {}

    std::vector<Cell> broken;
    std::vector<int> scores;
    std::optional<Board> board;

  private:
    const Game& game_;
};

class ResolveMoveAgainstPress : public testing::TestWithParam<int> {};

// Random play on the level, attempt after attempt, a press that breaks nothing now and then among
// the moves: every press resolved beforehand breaks the blocks Press breaks, in its order, with
// the scores its bar shows, and leaves the board, blocks left and score Press leaves.
TEST_P(ResolveMoveAgainstPress, BreaksScoresAndFallsAlike) {
    constexpr int kMoves = 60;
    Game game;
    Progress progress;
    progress.BonusLevelCount = kBonusLevels;
    RandomGenerator choice;
    choice.Seed(GetParam());
    int moves = 0;
    for (bool cleared = true; moves < kMoves;) {
        if (cleared || game.screen.BoardLocked) {
            progress.CurrentLevel = GetParam();
            MakeMap(game, progress);
            cleared = false;
        }
        const std::vector<Cell> open = OpenMoves(game.position.Board, game.size);
        ASSERT_FALSE(open.empty()) << "the four rules lock a board without a move";
        Cell cell = open[RandomIndex(choice, static_cast<int>(open.size()) - 1)];
        // Any block of the move breaks it; now and then a block of the row that stands alone.
        const std::vector<int> equal = EqualBlocksInRow(game.position.Board, game.size, cell);
        cell.column = equal[RandomIndex(choice, static_cast<int>(equal.size()) - 1)];
        if (RandomIndex(choice, 4) == 0) {
            for (int column = 0; column <= game.size.MaxColumn; ++column) {
                if (game.position.Board.At(cell.row, column) >= 1 &&
                    EqualBlocksInRow(game.position.Board, game.size, {column, cell.row}).size() ==
                        1)
                    cell.column = column;
            }
        }
        SCOPED_TRACE(testing::Message()
                     << "press " << moves << " at " << cell.column << "," << cell.row);
        const Position before = game.position;
        const MoveResult move = ResolveMove(before, game.size, cell);
        WatchingView view(game);
        const PressOutcome outcome = Press(game, progress, view, cell);

        std::vector<Cell> brokenCells;
        std::vector<int> scores;
        int score = before.Score;
        for (const BrokenBlock& block : move.broken) {
            brokenCells.push_back(block.cell);
            scores.push_back(score += block.points);
        }
        EXPECT_EQ(brokenCells, view.broken);
        EXPECT_EQ(scores, view.scores);
        EXPECT_EQ(static_cast<int>(move.broken.size()), outcome.broken);
        EXPECT_EQ(move.cleared, outcome.cleared);
        if (!move.IsMove()) {
            EXPECT_EQ(game.position.Board, before.Board);
            EXPECT_EQ(move.after.Board, before.Board);
            continue;
        }
        ++moves;
        EXPECT_EQ(move.after.Score, scores.back());
        ASSERT_TRUE(view.board);
        EXPECT_EQ(move.after.Board, *view.board);
        EXPECT_EQ(move.after.BlocksLeft, move.after.Board.CountBlocks());
        EXPECT_TRUE(move.after.AttemptCounted);
        if (move.cleared) {
            cleared = true;
        } else {
            EXPECT_EQ(move.after.Board, game.position.Board);
            EXPECT_EQ(move.after.Score, game.position.Score);
            EXPECT_EQ(move.after.BlocksLeft, game.position.BlocksLeft);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LevelsOfEachBlockSetAndWidth, ResolveMoveAgainstPress,
                         testing::ValuesIn(LevelsOfEachShape()));

TEST(ResolveMove, NoMoveOnAnEmptyCellOrOffTheGrid) {
    Game game = test::BuiltLevel(1);
    for (const Cell cell : {Cell{0, 0}, Cell{-1, 10}, Cell{8, 10}, Cell{0, 11}}) {
        const MoveResult move = ResolveMove(game.position, game.size, cell);
        EXPECT_FALSE(move.IsMove());
        EXPECT_EQ(move.after.Board, game.position.Board);
        EXPECT_FALSE(move.after.AttemptCounted);
    }
}

}  // namespace
}  // namespace bm
