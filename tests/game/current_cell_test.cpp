// Where the arrow keys take the current cell.
#include "game/current_cell.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "board_text.h"

namespace bm {
namespace {

using test::BoardFromRows;

// Rows 7 to 10: column 0 four blocks high, column 1 three, column 2 empty, column 3 two,
// column 4 one.
const std::vector<std::string_view> kSteps = {"1....", "12...", "12.4.", "12.45"};

struct ArrowCase {
    const char* name;
    std::vector<std::string_view> rows;
    // Empty when no cell is current yet. A given cell need not hold a block, and may even lie
    // outside the level's columns.
    std::optional<Cell> from;
    Arrow arrow;
    // Empty only in the case of a board without blocks. The other cases expect a cell that holds a
    // block.
    std::optional<Cell> to;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ArrowCase.
void PrintTo(const ArrowCase& c, std::ostream* out) {
    *out << c.name;
}

class ArrowKeys : public testing::TestWithParam<ArrowCase> {};

TEST_P(ArrowKeys, MoveTheCurrentCellBetweenBlocks) {
    const ArrowCase& c = GetParam();
    EXPECT_EQ(ArrowTarget(BoardFromRows(c.rows), c.from, c.arrow), c.to);
}

// A sideways step keeps the row if the next column with blocks reaches it, and otherwise takes
// that column's top. From {0, 7} right, column 1 starts at row 8, so the target is {1, 8}; from
// {1, 9} right, column 2 is empty and column 3 has a block in row 9, giving {3, 9}. A block with
// no neighbour that way stays current, while an empty cell with none falls back to the bottom-left
// start. The names become test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArrowKeys,
    testing::Values(
        ArrowCase{"NoneStartsBottomLeft", kSteps, std::nullopt, Arrow::Up, Cell{0, 10}},
        ArrowCase{"NoneStartsOnTheFirstColumnWithBlocks",
                  {".3", ".3"},
                  std::nullopt,
                  Arrow::Right,
                  Cell{1, 10}},
        ArrowCase{"RightSameRow", kSteps, Cell{0, 10}, Arrow::Right, Cell{1, 10}},
        ArrowCase{"RightToALowerColumnTakesItsTop", kSteps, Cell{0, 7}, Arrow::Right, Cell{1, 8}},
        ArrowCase{"RightSkipsAnEmptyColumn", kSteps, Cell{1, 9}, Arrow::Right, Cell{3, 9}},
        ArrowCase{"LeftSkipsAnEmptyColumn", kSteps, Cell{3, 9}, Arrow::Left, Cell{1, 9}},
        ArrowCase{"RightAtTheLastColumnStays", kSteps, Cell{4, 10}, Arrow::Right, Cell{4, 10}},
        ArrowCase{"LeftAtColumn0Stays", kSteps, Cell{0, 8}, Arrow::Left, Cell{0, 8}},
        ArrowCase{"UpWithinTheColumn", kSteps, Cell{0, 8}, Arrow::Up, Cell{0, 7}},
        ArrowCase{"UpAtTheTopStays", kSteps, Cell{0, 7}, Arrow::Up, Cell{0, 7}},
        ArrowCase{"DownAtTheBottomStays", kSteps, Cell{1, 10}, Arrow::Down, Cell{1, 10}},
        ArrowCase{"DownFromAboveAColumnFindsItsTop", kSteps, Cell{1, 2}, Arrow::Down, Cell{1, 8}},
        ArrowCase{"RightFromAnEmptyCell", kSteps, Cell{2, 10}, Arrow::Right, Cell{3, 10}},
        ArrowCase{"NothingThatWayFromAnEmptyCellStartsBottomLeft", kSteps, Cell{2, 10}, Arrow::Up,
                  Cell{0, 10}},
        ArrowCase{"LeftFromOutsideTheLevelsColumns", kSteps, Cell{7, 10}, Arrow::Left, Cell{4, 10}},
        ArrowCase{"EmptyBoard", {}, Cell{1, 10}, Arrow::Left, std::nullopt}),
    [](const testing::TestParamInfo<ArrowCase>& info) { return info.param.name; });

}  // namespace
}  // namespace bm
