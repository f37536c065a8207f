#include "game/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board_text.h"
#include "game/level.h"

namespace bm {
namespace {

using test::BoardFromRows;
using test::RowsOf;

struct CatalogueLevel {
    int level;
    int columns;
    int blocks;
    int tallest;
    int boardLeft;
    const char* bottomRow;  // the blocks standing on row 10, from the left
};

constexpr CatalogueLevel kCatalogue[] = {
    {1, 5, 20, 5, 144, "43324"},   {2, 4, 24, 6, 192, "6356"},   {3, 5, 30, 6, 144, "14541"},
    {4, 5, 34, 7, 144, "54477"},   {5, 5, 33, 8, 144, "71117"},  {6, 5, 40, 8, 144, "51551"},
    {7, 5, 39, 10, 144, "33318"},  {8, 5, 46, 10, 144, "57445"}, {9, 5, 39, 8, 144, "55523"},
    {10, 5, 41, 10, 144, "28866"}, {11, 5, 36, 9, 144, "16151"}, {12, 5, 40, 9, 144, "11611"},
    {13, 5, 49, 10, 144, "66422"}, {14, 5, 40, 9, 144, "88199"}, {15, 5, 41, 9, 144, "71717"},
    {16, 5, 43, 9, 144, "26627"},  {17, 5, 45, 9, 144, "34343"},
};

int TallestColumn(const Board& board) {
    int tallest = 0;
    for (int column = 0; column < kBoardColumns; ++column) {
        int height = 0;
        for (int row = 0; row < kBoardRows; ++row) height += board.At(row, column) != 0;
        tallest = std::max(tallest, height);
    }
    return tallest;
}

TEST(Catalogue, EveryLevelBuildsAsListed) {
    for (const CatalogueLevel& expected : kCatalogue) {
        SCOPED_TRACE(expected.level);
        EXPECT_EQ(static_cast<int>(LevelLayout(expected.level).size()), expected.columns);
        GameState state;
        state.CurrentLevel = expected.level;
        BuildLevel(state);
        EXPECT_EQ(state.BlocksLeft, expected.blocks);
        EXPECT_EQ(state.Board.CountBlocks(), expected.blocks);
        EXPECT_EQ(TallestColumn(state.Board), expected.tallest);
        EXPECT_EQ(state.BoardLeft, expected.boardLeft);
        EXPECT_EQ(state.BlockSet, expected.level % 5 == 0 ? 1 : 0);
        EXPECT_EQ(
            RowsOf(state.Board, 1, kBoardColumns).front(),
            std::string(expected.bottomRow) + std::string(kBoardColumns - expected.columns, '.'));
    }
}

TEST(Catalogue, LevelOneLaysOutItsWholeTable) {
    GameState state;
    BuildLevel(state);
    // Rows 0 to 5 are empty.
    EXPECT_EQ(RowsOf(state.Board, kBoardRows, kBoardColumns),
              RowsOf(BoardFromRows({".13.....", ".2421...", ".5553...", "13244...", "43324..."}),
                     kBoardRows, kBoardColumns));
    EXPECT_EQ(state.BlocksLeft, 20);
    EXPECT_EQ(state.BoardLeft, 144);
    EXPECT_EQ(state.BlockSet, 0);
}

TEST(Catalogue, OtherLevelsHaveTwoEmptyParts) {
    for (const int level : {0, 18, 500, 999, -3}) {
        EXPECT_EQ(LevelLayout(level), (std::vector<std::u16string>{u"", u""})) << level;
        EXPECT_FALSE(IsCatalogueLayout(LevelLayout(level)));
    }
}

TEST(BlockSet, FollowsTheLevelNumber) {
    const std::pair<int, int> cases[] = {{1, 0},   {5, 1},   {10, 1},  {18, 0},  {499, 0},
                                         {500, 1}, {501, 2}, {505, 1}, {999, 2}, {995, 1}};
    for (const auto& [level, set] : cases) EXPECT_EQ(BlockSetFor(level), set) << level;
}

TEST(LevelRange, WrapsAtBothEnds) {
    struct RangeCase {
        int bonus;
        int level;
        int corrected;
    };
    const RangeCase cases[] = {{0, 0, 500},    {0, -7, 500},    {0, 501, 1},
                               {0, 500, 500},  {0, 1, 1},       {499, 0, 999},
                               {499, 1000, 1}, {499, 999, 999}, {499, 501, 501}};
    for (const RangeCase& c : cases) {
        GameState state;
        state.BonusLevelCount = c.bonus;
        state.CurrentLevel = c.level;
        CorrectLevelRange(state);
        EXPECT_EQ(state.CurrentLevel, c.corrected) << c.bonus << " " << c.level;
    }
}

TEST(MakeMap, BuildsTheCorrectedLevelAndTakesItsSheet) {
    GameState state;
    state.CurrentLevel = 501;  // closed: wraps to 1
    MakeMap(state);
    EXPECT_EQ(state.CurrentLevel, 1);
    EXPECT_EQ(state.BlocksLeft, 20);

    state.BonusLevelCount = kBonusLevels;
    state.CurrentLevel = 501;
    MakeMap(state);
    EXPECT_EQ(state.CurrentLevel, 501);
    EXPECT_EQ(state.BlockSet, 2);
}

TEST(MakeMap, CatalogueLevelKeepsTheGeneratedColumnCount) {
    GameState state;
    state.CurrentLevel = 999;
    MakeMap(state);
    state.CurrentLevel = 18;
    MakeMap(state);
    ASSERT_EQ(state.MaxColumn, 4);
    state.CurrentLevel = 3;
    MakeMap(state);
    EXPECT_EQ(state.MaxColumn, 4);
    EXPECT_EQ(state.BlocksLeft, 30);
    EXPECT_EQ(state.Board.At(10, 4), 1);  // the fifth column still fits
}

TEST(MakeMap, RestartPutsTheSameBlocksBackAndResetsTheAttempt) {
    GameState state;
    MakeMap(state);
    const Board fresh = state.Board;
    state.Board.Set(10, 0, 0);
    state.Score = 12;
    state.BlocksLeft = 3;
    state.AttemptCounted = true;
    state.BoardLocked = true;
    MakeMap(state);
    EXPECT_EQ(state.Board, fresh);
    EXPECT_EQ(state.Score, 0);
    EXPECT_EQ(state.BlocksLeft, 20);
    EXPECT_FALSE(state.AttemptCounted);
    EXPECT_FALSE(state.BoardLocked);
}

}  // namespace
}  // namespace bm
