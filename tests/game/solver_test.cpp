/*
 * Checks the solver, the column stacks and the dead table, mostly against slower answers worked
 * out with the game's own board steps. Seeded shapes yield repeatable random boards, and several
 * tests play on from them move by move, comparing at every position. The game counts rows from the
 * top while the stacks count levels from the floor, so small helpers translate between the two
 * before anything is compared. Counters of wins, losses and reductions are checked at the end,
 * because a random test that met no such case would otherwise pass without proving anything.
 */
#include "game/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "board_text.h"
#include "game/column_stacks.h"
#include "game/dead_table.h"
#include "game/judgement.h"
#include "game/level.h"
#include "solver_support.h"

namespace bm {
namespace {

using test::BoardFromRows;
using test::OpenMoves;
using test::PlayMove;
using test::RandomBoard;

// A budget too large to run out in practice, so a test that passes it can treat an Unknown verdict
// on a well-formed board as a failure.
constexpr std::uint64_t kNoLimit = std::numeric_limits<std::uint64_t>::max();

// Random boards of one shape: the seed of the game's generator, the columns, the tallest stack
// and how many values there are.
struct Shape {
    int seed;
    int columns;
    int height;
    int values;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Shape;
// without it a failing parameter prints as raw bytes.
void PrintTo(const Shape& s, std::ostream* out) {
    *out << "seed " << s.seed << ", " << s.columns << " columns of up to " << s.height
         << ", values 1 to " << s.values;
}

// BoardSize holds the highest indices, not counts: 3 columns give a MaxColumn of 2. The rows span
// the whole board whatever the shape's height, because random stacks stand on its bottom row.
BoardSize SizeOf(const Shape& shape) {
    return {shape.columns - 1, kBoardRows - 1};
}

// One generator runs through all the boards, so each depends on those drawn before it. Raising the
// count keeps the earlier boards and adds new ones at the end.
std::vector<Board> BoardsOf(const Shape& shape, int count) {
    RandomGenerator random;
    random.Seed(shape.seed);
    std::vector<Board> boards;
    for (int i = 0; i < count; ++i) {
        boards.push_back(RandomBoard(random, shape.columns, shape.height, shape.values));
    }
    return boards;
}

// Empty cells are compared too, so the stacks must answer 0 above the top of a column. A failed
// ASSERT leaves only this helper; the calling test goes on.
void ExpectSameCells(const ColumnStacks& stacks, const Board& board, const BoardSize& size) {
    for (int column = 0; column <= size.MaxColumn; ++column) {
        for (int row = 0; row <= size.MaxRow; ++row) {
            ASSERT_EQ(stacks.At(column, LevelOfRow(size, row)), board.At(row, column))
                << "column " << column << ", row " << row;
        }
    }
}

// Keeps the order of the list, so that entry i is the press for move i; the random play relies on
// that pairing. The first column of a move matches the leftmost cell that OpenMoves reports.
std::vector<Cell> CellsOfMoves(const MoveList& list, const BoardSize& size) {
    std::vector<Cell> cells;
    for (int i = 0; i < list.count; ++i) {
        cells.push_back({list.moves[i].FirstColumn(), RowOfLevel(size, list.moves[i].level)});
    }
    return cells;
}

// The position stores its block count apart from the board, so both must be filled in for the
// rules to judge the same position.
bool LostByJudgement(const Board& board, const BoardSize& size) {
    Position position;
    position.Board = board;
    position.BlocksLeft = board.CountBlocks();
    return JudgeBoard(position, size).Lost();
}

// Whether the presses, played by the game's own steps, empty the board.
bool ReplayClears(Board board, const BoardSize& size, const std::vector<Cell>& presses) {
    for (const Cell& press : presses) {
        // A press that breaks nothing fails the whole replay instead of being skipped, so a win
        // may not contain idle presses.
        if (!PlayMove(board, size, press)) return false;
    }
    return board.CountBlocks() == 0;
}

class StacksAgainstRules : public testing::TestWithParam<Shape> {};

// Along random play, the stacks hold the board's cells, offer the moves a press makes, fall as
// the board falls, and judge a position lost exactly when the four rules do.
TEST_P(StacksAgainstRules, FollowRandomPlay) {
    const Shape shape = GetParam();
    const BoardSize size = SizeOf(shape);
    RandomGenerator random;
    // An offset seed gives the play its own sequence, apart from the one that drew the boards.
    random.Seed(shape.seed + 1000);
    int lostSeen = 0;
    for (Board board : BoardsOf(shape, 30)) {
        // Ends because each move removes at least two blocks.
        for (;;) {
            const std::optional<ColumnStacks> stacks = ColumnStacks::FromBoard(board, size);
            ASSERT_TRUE(stacks);
            ExpectSameCells(*stacks, board, size);
            EXPECT_EQ(stacks->Blocks(), board.CountBlocks());
            const MoveList list = stacks->Moves();
            const std::vector<Cell> cells = CellsOfMoves(list, size);
            std::vector<Cell> expected = OpenMoves(board, size);
            // Only this copy is sorted; cells must stay in list order to match list.moves by index
            // further down.
            std::vector<Cell> actual = cells;
            const auto byPlace = [](Cell a, Cell b) {
                return std::pair(a.row, a.column) < std::pair(b.row, b.column);
            };
            // Sorting both sides by row and column compares the moves as sets, leaving the order
            // in which the stacks list them free.
            std::ranges::sort(expected, byPlace);
            std::ranges::sort(actual, byPlace);
            ASSERT_EQ(actual, expected);
            const bool lost = LostByJudgement(board, size);
            EXPECT_EQ(stacks->LostByRules(), lost);
            lostSeen += lost;
            for (int i = 0; i < list.count; ++i) {
                // A fresh copy for each move, so that all are tried from the same position.
                ColumnStacks next = *stacks;
                next.Apply(list.moves[i]);
                Board played = board;
                ASSERT_TRUE(PlayMove(played, size, cells[i]));
                ExpectSameCells(next, played, size);
                // The fingerprint after Apply must equal one taken from the fallen board;
                // otherwise the same position reached in two ways would count as two.
                EXPECT_EQ(next.Print(), ColumnStacks::FromBoard(played, size)->Print());
                // Checked in one direction only: an outnumbered value must mean a lost board, but
                // a lost board may be lost for other reasons.
                if (next.ValueOutnumbered(list.moves[i].value)) {
                    EXPECT_TRUE(LostByJudgement(played, size));
                }
            }
            // Must come before the draw, which would otherwise be asked for an index up to -1.
            if (list.count == 0) break;
            const StackMove& chosen = list.moves[RandomIndex(random, list.count - 1)];
            // The distance from the start of the array gives the index of the chosen move, and
            // with it the matching cell. This works only while chosen is a reference into the
            // list, not a copy.
            PlayMove(board, size, cells[&chosen - list.moves.data()]);
        }
    }
    EXPECT_GT(lostSeen, 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, StacksAgainstRules,
                         testing::Values(Shape{1, 3, 4, 3}, Shape{2, 5, 6, 4}, Shape{3, 8, 11, 10},
                                         Shape{4, 8, 11, 4}, Shape{5, 6, 8, 6}));

// In the starting board the columns, top to bottom, are 1 over 3, a lone 1, 2 over 2, and two lone
// 3s. The next two boards hold the same columns in another order, the second with an empty sixth
// column that must not count.
TEST(ColumnStacks, FingerprintIgnoresTheOrderOfColumnsButNotTheirBlocks) {
    const auto print = [](std::vector<std::string_view> rows, int maxColumn = 4) {
        return ColumnStacks::FromBoard(BoardFromRows(rows), {maxColumn, 10})->Print();
    };
    const Fingerprint start = print({"1.2..", "31233"});
    EXPECT_EQ(start, print({"..2.1", "33213"}));
    EXPECT_EQ(start, print({".1..2.", "13.323"}, 5));
    // The same blocks in the same rows, but the tops have changed places: 2 now stands on 3 and 1
    // on 2, so the columns themselves differ.
    EXPECT_NE(start, print({"2.1..", "31233"}));
    EXPECT_NE(start, print({"1.2..", "3123."}));
}

// The first board has a block hanging over a gap, and the second a block in column 3 when the size
// ends at column 2. A column that is empty altogether, as in the third, is accepted.
TEST(ColumnStacks, RefusesBoardsTheRulesNeverMake) {
    const BoardSize size{2, 10};
    EXPECT_FALSE(ColumnStacks::FromBoard(BoardFromRows({"1..", "...", "1.."}), size));
    EXPECT_FALSE(ColumnStacks::FromBoard(BoardFromRows({"11.1"}), size));
    EXPECT_TRUE(ColumnStacks::FromBoard(BoardFromRows({"1..", "1.1"}), size));
}

TEST(DeadTable, KeepsWhatWentInWhileThereIsRoomAndNeverMore) {
    // Room for exactly four fingerprints, so the fifth insertion has to push one out.
    DeadTable table(4 * sizeof(Fingerprint));
    EXPECT_EQ(table.Bytes(), 4 * sizeof(Fingerprint));
    std::vector<Fingerprint> prints;
    for (std::uint64_t i = 1; i <= 4; ++i) prints.push_back({i * 0x9E3779B97F4A7C15ull, i});
    for (const Fingerprint& p : prints) table.Insert(p);
    for (const Fingerprint& p : prints) EXPECT_TRUE(table.Contains(p));
    EXPECT_FALSE(table.Contains({5, 5}));
    EXPECT_FALSE(table.Contains({}));
    table.Insert({5, 5});
    EXPECT_TRUE(table.Contains({5, 5}));
    // The newcomer takes one of the four places, leaving three of the earlier prints. Which one
    // goes is left open.
    EXPECT_EQ(std::ranges::count_if(prints, [&](auto& p) { return table.Contains(p); }), 3);
    table.Clear();
    EXPECT_FALSE(table.Contains({5, 5}));
}

class SolverOnSmallBoards : public testing::TestWithParam<Shape> {};

// Every win replays to an empty board, and every verdict is the one a search without rules or
// table reaches. A table of one bucket, which forgets almost everything, changes no verdict.
TEST_P(SolverOnSmallBoards, AgreesWithAPlainSearch) {
    const Shape shape = GetParam();
    const BoardSize size = SizeOf(shape);
    // Both solvers serve all 40 boards, so anything they keep from one board must not spoil the
    // verdict on the next.
    Solver solver;
    Solver forgetful(1);
    int wins = 0;
    int losses = 0;
    for (const Board& board : BoardsOf(shape, 40)) {
        test::ExhaustiveSearch plain(size);
        const bool winnable = plain.Winnable(board);
        for (Solver* s : {&solver, &forgetful}) {
            const SolveResult result = s->Solve(board, size, kNoLimit);
            // Has to come first: the comparison below would take Unknown for a loss and could
            // agree by accident.
            ASSERT_NE(result.verdict, SolveVerdict::Unknown);
            EXPECT_EQ(result.verdict == SolveVerdict::Winnable, winnable)
                << testing::PrintToString(test::RowsOf(board, shape.height, shape.columns));
            if (result.verdict == SolveVerdict::Winnable) {
                EXPECT_TRUE(ReplayClears(board, size, result.moves));
            } else {
                EXPECT_TRUE(result.moves.empty());
            }
        }
        wins += winnable;
        losses += !winnable;
    }
    EXPECT_GT(wins, 0);
    EXPECT_GT(losses, 0);
}

// Kept small because the plain search tries every line of play; the largest shape, 5 columns of up
// to 5, has at most 25 blocks.
INSTANTIATE_TEST_SUITE_P(Shapes, SolverOnSmallBoards,
                         testing::Values(Shape{11, 3, 4, 2}, Shape{12, 3, 6, 3}, Shape{13, 4, 4, 3},
                                         Shape{14, 4, 5, 2}, Shape{15, 5, 4, 3}, Shape{16, 5, 5, 2},
                                         Shape{17, 6, 3, 3}));

// The board the stacks hold.
Board BoardOf(const ColumnStacks& stacks, const BoardSize& size) {
    Board board;
    for (int column = 0; column < stacks.Columns(); ++column) {
        // Stops at the column's height, leaving the cells above as empty as the new board had
        // them.
        for (int level = 0; level < stacks.Height(column); ++level) {
            board.Set(RowOfLevel(size, level), column, stacks.At(column, level));
        }
    }
    return board;
}

class TopValuesOnSmallBoards : public testing::TestWithParam<Shape> {};

// Taking off the values whose blocks all stand on top keeps the verdict of a search without
// rules, and takes off only such values. Checked at every step of random play.
TEST_P(TopValuesOnSmallBoards, KeepTheVerdictOfAPlainSearch) {
    const Shape shape = GetParam();
    const BoardSize size = SizeOf(shape);
    RandomGenerator random;
    random.Seed(shape.seed + 2000);
    // Shared by all the boards of the shape, so positions proven lost are not searched again. Its
    // keys hold cells but no size, which is fine while the size stays the same.
    test::ExhaustiveSearch plain(size);
    int reduced = 0;
    int reducedAndLost = 0;
    for (Board board : BoardsOf(shape, 40)) {
        for (;;) {
            const ColumnStacks stacks = *ColumnStacks::FromBoard(board, size);
            ColumnStacks rest = stacks;
            // One place per block value is enough, since a value that has been taken off is gone
            // from the stacks.
            std::array<StackMove, kHighestBlockValue> takenOff;
            const int taken = rest.TakeOffTopValues(takenOff);
            for (int i = 0; i < taken; ++i) {
                // A single block cannot be broken, so taking one off would not be a move.
                EXPECT_GE(takenOff[i].Blocks(), 2);
                for (int column = 0; column < stacks.Columns(); ++column) {
                    for (int level = 0; level < rest.Height(column); ++level) {
                        EXPECT_NE(rest.At(column, level), takenOff[i].value);
                    }
                }
            }
            // When nothing was taken off, both boards are the same and the costly search would
            // prove nothing.
            if (taken > 0) {
                const bool winnable = plain.Winnable(board);
                EXPECT_EQ(plain.Winnable(BoardOf(rest, size)), winnable)
                    << testing::PrintToString(test::RowsOf(board, shape.height, shape.columns));
                ++reduced;
                reducedAndLost += !winnable;
            }
            const std::vector<Cell> moves = OpenMoves(board, size);
            if (moves.empty()) break;
            // Play continues on the full board, not the reduced one, so the positions that follow
            // are ones the game itself can reach.
            PlayMove(board, size, moves[RandomIndex(random, static_cast<int>(moves.size()) - 1)]);
        }
    }
    EXPECT_GT(reduced, 0);
    // Lost boards are needed as well: with won ones alone, a reduction that turned a loss into a
    // win would go unnoticed.
    EXPECT_GT(reducedAndLost, 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TopValuesOnSmallBoards,
                         testing::Values(Shape{21, 3, 5, 3}, Shape{22, 4, 5, 3}, Shape{23, 5, 5, 4},
                                         Shape{24, 6, 4, 4}, Shape{25, 5, 6, 5}));

// An empty board is won without a press, yet counts as one position visited. The board with a gap
// under its upper block is turned away before the search starts, hence Unknown with no positions.
TEST(Solver, EmptyAndMalformedBoards) {
    Solver solver;
    const BoardSize size{4, 10};
    const SolveResult empty = solver.Solve(Board{}, size, 10);
    EXPECT_EQ(empty.verdict, SolveVerdict::Winnable);
    EXPECT_TRUE(empty.moves.empty());
    EXPECT_EQ(empty.positionsVisited, 1u);
    const SolveResult gap = solver.Solve(BoardFromRows({"1.", "..", "11"}), size, 10);
    EXPECT_EQ(gap.verdict, SolveVerdict::Unknown);
    EXPECT_EQ(gap.positionsVisited, 0u);
}

// Along its win, the solver answers with the rest of it at once; off it, it searches again.
TEST(Solver, FollowingItsWinNeedsNoSearch) {
    int followed = 0;
    for (const int level : {1, 150, 400}) {
        Game game = test::BuiltLevel(level);
        Solver solver;
        const SolveResult first = solver.Solve(game.position.Board, game.size, kNoLimit);
        if (first.verdict != SolveVerdict::Winnable) continue;
        ++followed;
        Board board = game.position.Board;
        const std::vector<Cell> others = OpenMoves(board, game.size);
        // Looks for an opening move that leaves the win. There may be none, and then the second
        // half of the test is skipped for this level.
        const auto off = std::ranges::find_if(others, [&](Cell c) {
            return c.row != first.moves[0].row || c.column != first.moves[0].column;
        });
        // Press i - 1 is played before the solver is asked, so the answer must be the presses from
        // i on. For a win of three presses the answers are the last two, then the last one; the
        // emptied board is not asked about.
        for (std::size_t i = 1; i < first.moves.size(); ++i) {
            ASSERT_TRUE(PlayMove(board, game.size, first.moves[i - 1]));
            const SolveResult next = solver.Solve(board, game.size, kNoLimit);
            EXPECT_EQ(next.verdict, SolveVerdict::Winnable);
            EXPECT_EQ(next.positionsVisited, 0u);
            EXPECT_EQ(next.moves, std::vector<Cell>(first.moves.begin() + i, first.moves.end()));
        }
        if (off == others.end()) continue;
        // Starts again from the built level, because board has by now been played almost to the
        // end.
        Board elsewhere = game.position.Board;
        PlayMove(elsewhere, game.size, *off);
        EXPECT_GT(solver.Solve(elsewhere, game.size, kNoLimit).positionsVisited, 0u);
    }
    EXPECT_GT(followed, 0);
}

// Without a budget a first position takes some number of positions to decide; with any smaller
// budget the same search stops at exactly that budget and knows nothing.
TEST(Solver, StopsAtTheBudget) {
    int hard = 0;
    for (int level = 301; level <= 320; ++level) {
        Game game = test::BuiltLevel(level);
        // A new solver for each run, so that nothing remembered from an earlier one shortens the
        // count of positions.
        const SolveResult full = Solver().Solve(game.position.Board, game.size, kNoLimit);
        ASSERT_NE(full.verdict, SolveVerdict::Unknown);
        // Keeps the four budgets well apart: at 100 positions they are 0, 1, 33 and 99.
        if (full.positionsVisited < 100) continue;
        ++hard;
        for (const std::uint64_t budget : {std::uint64_t{0}, std::uint64_t{1},
                                           full.positionsVisited / 3, full.positionsVisited - 1}) {
            const SolveResult cut = Solver().Solve(game.position.Board, game.size, budget);
            EXPECT_EQ(cut.verdict, SolveVerdict::Unknown) << "level " << level;
            EXPECT_EQ(cut.positionsVisited, budget) << "level " << level;
            EXPECT_TRUE(cut.moves.empty());
        }
        // The budget is inclusive: a search that needs 100 positions is decided with 100 and cut
        // short with 99.
        const SolveResult enough =
            Solver().Solve(game.position.Board, game.size, full.positionsVisited);
        EXPECT_EQ(enough.verdict, full.verdict);
    }
    EXPECT_GT(hard, 0);
}

}  // namespace
}  // namespace bm
