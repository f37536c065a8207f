#include "game/judgement.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "board_text.h"

namespace bm {
namespace {

struct RuleCase {
    const char* name;
    std::vector<std::string_view> rows;  // bottom-aligned, see BoardFromRows
    int found;
    std::vector<Cell> doomed;  // {column, row}
};

// Listed by name in test output.
void PrintTo(const RuleCase& c, std::ostream* out) {
    *out << c.name;
}

class JudgeBoardTest : public testing::TestWithParam<RuleCase> {};

TEST_P(JudgeBoardTest, FindsTheProvingBlocks) {
    Game game;
    game.size.MaxColumn = 4;
    game.position.Board = test::BoardFromRows(GetParam().rows);
    game.position.BlocksLeft = game.position.Board.CountBlocks();
    const Judgement judgement = JudgeBoard(game.position, game.size);
    EXPECT_EQ(judgement.found, GetParam().found);
    EXPECT_EQ(judgement.DoomedCells, GetParam().doomed);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, JudgeBoardTest,
    testing::Values(
        // Rule 1: a value that occurs once; the lowest such value is named.
        RuleCase{"LoneBlock", {"1122", "1132"}, 3, {{2, 10}}},
        RuleCase{"LowestLoneValueWins", {"5...", "2112", "7113"}, 3, {{3, 10}}},
        // Rule 2: every block of the value in one column, all of them marked from the top.
        RuleCase{"StackedPair", {"1....", "2.2..", "1.2.."}, 1, {{0, 8}, {0, 10}}},
        // Every such value is marked, in value order; found names the last.
        RuleCase{"EveryOneColumnValueIsMarked",
                 {"3.1..", "2.1..", "3.2.."},
                 3,
                 {{2, 8}, {2, 9}, {0, 8}, {0, 10}}},
        // Rule 3: the fullest column outnumbers all the others together.
        RuleCase{"ThreeAgainstOne", {"1....", "12..2", "12.12"}, 1, {{0, 8}, {0, 9}, {0, 10}}},
        // Two in column 0 and two in column 3 may still pair off.
        RuleCase{"TwoAgainstTwoIsOpen", {"1..1.", "1..1."}, 0, {}},
        // Rule 4: no row holds two equal blocks; every block is marked, row by row.
        RuleCase{"NoMove", {"21", "12"}, 1, {{0, 9}, {1, 9}, {0, 10}, {1, 10}}},
        RuleCase{"OpenPosition", {"12", "21", "33"}, 0, {}}, RuleCase{"EmptyBoard", {}, 0, {}}),
    [](const testing::TestParamInfo<RuleCase>& info) { return info.param.name; });

TEST(JudgeBoard, LooksOnlyAtColumnsUpToMaxColumn) {
    Game game;
    game.size.MaxColumn = 4;
    game.position.Board = test::BoardFromRows({"11...2", ".....2"});
    game.position.BlocksLeft = 4;
    EXPECT_FALSE(
        JudgeBoard(game.position, game.size).Lost());  // the 2s beyond column 4 are not seen
    game.size.MaxColumn = 6;
    EXPECT_EQ(JudgeBoard(game.position, game.size).DoomedCells,
              (std::vector<Cell>{{5, 9}, {5, 10}}));
}

TEST(JudgeBoard, NoMoveNeedsBlocksLeft) {
    Game game;
    game.position.Board = test::BoardFromRows({"21", "12"});
    game.position.BlocksLeft = 0;
    EXPECT_FALSE(JudgeBoard(game.position, game.size).Lost());
}

TEST(JudgeAndLock, LocksOnlyALostBoard) {
    Game game;
    game.position.Board = test::BoardFromRows({"11"});
    game.position.BlocksLeft = 2;
    EXPECT_FALSE(JudgeAndLock(game).Lost());
    EXPECT_FALSE(game.screen.BoardLocked);
    game.position.Board = test::BoardFromRows({"1", "1"});
    EXPECT_TRUE(JudgeAndLock(game).Lost());
    EXPECT_TRUE(game.screen.BoardLocked);
}

}  // namespace
}  // namespace bm
