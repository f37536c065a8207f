/*
 * Builds levels through BuildLevel and checks the boards that come out: first against general
 * rules over a long range of levels, then for independence from levels built before, then against
 * stored text. The stored boards pass through DescribeLevel on the way out and ReadGolden on the
 * way in, so both must agree on the text format. InsertBlock is tested apart from the levels, on
 * hand-written columns.
 */
#include "game/generator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "board_text.h"
#include "game/level.h"

namespace bm {
namespace {

using test::BoardFromRows;
using test::RowsOf;

// A new Game for each call means nothing can carry over from an earlier level. The full bonus
// count goes with the levels above 500 that the tests ask for.
Game BuiltLevel(int level) {
    Game game;
    Progress progress;
    progress.BonusLevelCount = kBonusLevels;
    progress.CurrentLevel = level;
    BuildLevel(game, progress);
    return game;
}

int ExpectedMaxColumn(int level) {
    if (level <= 100) return 4;
    if (level <= 200) return 5;
    if (level <= 300) return 6;
    return 7;
}

// Blocks stand in one unbroken run down to the bottom row.
bool HasFloatingBlock(const Board& board, int column) {
    // The scan runs from the top, so an empty cell met after a block is a gap under that block.
    // Empty cells above the first block are fine, and so is an empty column.
    bool seenBlock = false;
    for (int row = 0; row < kBoardRows; ++row) {
        if (board.At(row, column) != 0) {
            seenBlock = true;
        } else if (seenBlock) {
            return true;
        }
    }
    return false;
}

TEST(Generator, EveryLevelKeepsTheBoardRules) {
    bool sawTen = false;
    for (int level = 18; level <= 999; ++level) {
        SCOPED_TRACE(level);
        const Game game = BuiltLevel(level);
        ASSERT_EQ(game.size.MaxColumn, ExpectedMaxColumn(level));
        // Columns are 96 pixels wide, so this centres them on x = 384: five columns (MaxColumn 4)
        // start at 144, eight start at 0.
        ASSERT_EQ(game.screen.BoardLeft, 384 - 48 * (game.size.MaxColumn + 1));
        ASSERT_EQ(game.position.BlocksLeft, game.position.Board.CountBlocks());
        for (int column = 0; column < kBoardColumns; ++column) {
            ASSERT_FALSE(HasFloatingBlock(game.position.Board, column)) << "column " << column;
            for (int row = 0; row < kBoardRows; ++row) {
                const int value = game.position.Board.At(row, column);
                if (column > game.size.MaxColumn) {
                    ASSERT_EQ(value, 0);
                }
                ASSERT_GE(value, 0);
                ASSERT_LE(value, 10);
                // Collected over the whole range, since a single board need not hold a ten.
                sawTen = sawTen || value == 10;
            }
        }
    }
    EXPECT_TRUE(sawTen) << "no generated board used the tenth block";
}

TEST(Generator, LevelIsTheSameAfterOtherLevels) {
    const Board first = BuiltLevel(250).position.Board;
    // One Game is reused on purpose. Level 999 has eight columns and level 250 seven, so blocks
    // left behind in the last column would show in the comparison, as would generator state that a
    // build failed to reset.
    Game game = BuiltLevel(777);
    Progress progress;
    progress.BonusLevelCount = kBonusLevels;
    for (const int level : {3, 18, 999, 250}) {
        progress.CurrentLevel = level;
        BuildLevel(game, progress);
    }
    EXPECT_EQ(RowsOf(game.position.Board, kBoardRows, kBoardColumns),
              RowsOf(first, kBoardRows, kBoardColumns));
}

// The pinned boards: any change of the generator or the random routines shows here.
// Run with BM_UPDATE_GOLDEN=1 to rewrite the fixture after a deliberate change.
const int kGoldenLevels[] = {18, 100, 101, 201, 301, 999};

// One header line with the level and its block count, then one line for each board row. ReadGolden
// depends on the header's opening word.
std::string DescribeLevel(int level) {
    const Game game = BuiltLevel(level);
    std::ostringstream text;
    text << "level " << level << " blocks " << game.position.BlocksLeft << "\n";
    for (const std::string& row : RowsOf(game.position.Board, kBoardRows, kBoardColumns))
        text << row << "\n";
    return text.str();
}

// A file that cannot be opened gives an empty map, and GoldenBoards then fails at its first level
// with a message.
std::map<int, std::string> ReadGolden() {
    std::ifstream in(BM_GOLDEN_BOARDS);
    std::map<int, std::string> boards;
    std::string line;
    std::string* current = nullptr;
    while (std::getline(in, line)) {
        // stoi stops at the space after the number, so "100 blocks ..." gives 100. The pointer
        // stays good while more levels are added, because a std::map does not move its elements.
        if (line.starts_with("level ")) current = &boards[std::stoi(line.substr(6))];
        // getline strips the newline, which is put back to match DescribeLevel. Lines before the
        // first header are dropped.
        if (current) *current += line + "\n";
    }
    return boards;
}

TEST(Generator, GoldenBoards) {
    // Being set is enough, whatever the value. The skip keeps a rewriting run from being reported
    // as a pass.
    if (std::getenv("BM_UPDATE_GOLDEN")) {
        std::ofstream out(BM_GOLDEN_BOARDS);
        for (const int level : kGoldenLevels) out << DescribeLevel(level);
        GTEST_SKIP() << "rewrote " << BM_GOLDEN_BOARDS;
    }
    const std::map<int, std::string> golden = ReadGolden();
    for (const int level : kGoldenLevels) {
        ASSERT_TRUE(golden.contains(level)) << "no golden board for level " << level;
        EXPECT_EQ(DescribeLevel(level), golden.at(level));
    }
}

struct InsertCase {
    const char* name;
    std::vector<std::string_view> before;  // column 0 only, bottom-aligned
    int row;
    // What InsertBlock returns, the growth in blocks: 1, or 0 when a full column loses a block to
    // make room.
    int change;
    std::vector<std::string_view> after;
};

// Listed by name in test output.
void PrintTo(const InsertCase& c, std::ostream* out) {
    *out << c.name;
}

class InsertBlockTest : public testing::TestWithParam<InsertCase> {};

// A 9 goes into column 0 at the given row, and the blocks from that row up rise by one. With 3, 2,
// 1 in rows 8 to 10 and an insert at row 9, the 3 and 2 move to rows 7 and 8 and the 1 stays.
TEST_P(InsertBlockTest, LiftsTheColumn) {
    Board board = BoardFromRows(GetParam().before);
    const int blocksBefore = board.CountBlocks();
    EXPECT_EQ(InsertBlock(board, GetParam().row, 0, 9), GetParam().change);
    EXPECT_EQ(board.CountBlocks(), blocksBefore + GetParam().change);
    EXPECT_EQ(RowsOf(board, kBoardRows, 1), RowsOf(BoardFromRows(GetParam().after), kBoardRows, 1));
}

// A full column is eleven blocks: rows 0 to 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, InsertBlockTest,
    testing::Values(InsertCase{"EmptyColumn", {}, 10, 1, {"9"}},
                    InsertCase{"OnTheBottomRow", {"2", "1"}, 10, 1, {"2", "1", "9"}},
                    InsertCase{"InTheMiddle", {"3", "2", "1"}, 9, 1, {"3", "2", "9", "1"}},
                    InsertCase{"FullColumnLosesItsTop",
                               {"A", "1", "2", "3", "4", "5", "6", "7", "8", "1", "2"},
                               10,
                               0,
                               {"1", "2", "3", "4", "5", "6", "7", "8", "1", "2", "9"}},
                    InsertCase{"FullColumnAtRowZero",
                               {"A", "1", "2", "3", "4", "5", "6", "7", "8", "1", "2"},
                               0,
                               0,
                               {"9", "1", "2", "3", "4", "5", "6", "7", "8", "1", "2"}}),
    [](const testing::TestParamInfo<InsertCase>& info) { return info.param.name; });

}  // namespace
}  // namespace bm
