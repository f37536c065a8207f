/*
 * Checks how a level number becomes a board. The number is first wrapped into the open range, then
 * picks a layout and a block set, and the layout fills the grid, the block count and the left
 * edge. Levels 1 to 17 are compared with a table of expected results; other numbers have no layout
 * of their own. The later tests reuse one Game across several MakeMap calls to show what a rebuild
 * replaces and what it carries over.
 */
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

// What one built level must look like. The boardLeft values match a board centred in eight columns
// of 96 pixels: five columns give (8 - 5) * 96 / 2 = 144, four give 192.
struct CatalogueLevel {
    int level;
    int columns;
    int blocks;
    int tallest;
    int boardLeft;
    const char* bottom;  // the blocks standing on row 10, from the left
};

constexpr CatalogueLevel kCatalogue[] = {
    {.level = 1, .columns = 5, .blocks = 20, .tallest = 5, .boardLeft = 144, .bottom = "43324"},
    {.level = 2, .columns = 4, .blocks = 24, .tallest = 6, .boardLeft = 192, .bottom = "6356"},
    {.level = 3, .columns = 5, .blocks = 30, .tallest = 6, .boardLeft = 144, .bottom = "14541"},
    {.level = 4, .columns = 5, .blocks = 34, .tallest = 7, .boardLeft = 144, .bottom = "54477"},
    {.level = 5, .columns = 5, .blocks = 33, .tallest = 8, .boardLeft = 144, .bottom = "71117"},
    {.level = 6, .columns = 5, .blocks = 40, .tallest = 8, .boardLeft = 144, .bottom = "51551"},
    {.level = 7, .columns = 5, .blocks = 39, .tallest = 10, .boardLeft = 144, .bottom = "33318"},
    {.level = 8, .columns = 5, .blocks = 46, .tallest = 10, .boardLeft = 144, .bottom = "57445"},
    {.level = 9, .columns = 5, .blocks = 39, .tallest = 8, .boardLeft = 144, .bottom = "55523"},
    {.level = 10, .columns = 5, .blocks = 41, .tallest = 10, .boardLeft = 144, .bottom = "28866"},
    {.level = 11, .columns = 5, .blocks = 36, .tallest = 9, .boardLeft = 144, .bottom = "16151"},
    {.level = 12, .columns = 5, .blocks = 40, .tallest = 9, .boardLeft = 144, .bottom = "11611"},
    {.level = 13, .columns = 5, .blocks = 49, .tallest = 10, .boardLeft = 144, .bottom = "66422"},
    {.level = 14, .columns = 5, .blocks = 40, .tallest = 9, .boardLeft = 144, .bottom = "88199"},
    {.level = 15, .columns = 5, .blocks = 41, .tallest = 9, .boardLeft = 144, .bottom = "71717"},
    {.level = 16, .columns = 5, .blocks = 43, .tallest = 9, .boardLeft = 144, .bottom = "26627"},
    {.level = 17, .columns = 5, .blocks = 45, .tallest = 9, .boardLeft = 144, .bottom = "34343"},
};

int TallestColumn(const Board& board) {
    int tallest = 0;
    for (int column = 0; column < kBoardColumns; ++column) {
        int height = 0;
        // Each comparison adds 0 or 1, so this counts the blocks in a column, not the row its top
        // block reaches; a gap would not add to the height.
        for (int row = 0; row < kBoardRows; ++row) height += board.At(row, column) != 0;
        tallest = std::max(tallest, height);
    }
    return tallest;
}

TEST(Catalogue, EveryLevelBuildsAsListed) {
    for (const CatalogueLevel& expected : kCatalogue) {
        SCOPED_TRACE(expected.level);
        EXPECT_EQ(static_cast<int>(LevelLayout(expected.level).size()), expected.columns);
        // A new Game and Progress for each level, so nothing from the previous one can hide a
        // value the build fails to set.
        Game game;
        Progress progress;
        progress.CurrentLevel = expected.level;
        BuildLevel(game, progress);
        EXPECT_EQ(game.position.BlocksLeft, expected.blocks);
        // BlocksLeft is stored apart from the board, so both are checked: the counter has to agree
        // with the blocks really placed.
        EXPECT_EQ(game.position.Board.CountBlocks(), expected.blocks);
        EXPECT_EQ(TallestColumn(game.position.Board), expected.tallest);
        EXPECT_EQ(game.screen.BoardLeft, expected.boardLeft);
        EXPECT_EQ(game.position.BlockSet, expected.level % 5 == 0 ? 1 : 0);
        // RowsOf gives all eight columns, so the expected text is padded with dots: level 2
        // becomes "6356....", which also proves the unused columns empty.
        EXPECT_EQ(
            RowsOf(game.position.Board, 1, kBoardColumns).front(),
            std::string(expected.bottom) + std::string(kBoardColumns - expected.columns, '.'));
    }
}

// Progress stays as constructed, so this also relies on a new one starting at level 1. Both boards
// go through RowsOf so that a failure prints readable rows.
TEST(Catalogue, LevelOneLaysOutItsWholeTable) {
    Game game;
    Progress progress;
    BuildLevel(game, progress);
    // Rows 0 to 5 are empty.
    EXPECT_EQ(RowsOf(game.position.Board, kBoardRows, kBoardColumns),
              RowsOf(BoardFromRows({".13.....", ".2421...", ".5553...", "13244...", "43324..."}),
                     kBoardRows, kBoardColumns));
    EXPECT_EQ(game.position.BlocksLeft, 20);
    EXPECT_EQ(game.screen.BoardLeft, 144);
    EXPECT_EQ(game.position.BlockSet, 0);
}

// A level without a layout still yields two parts, so testing the vector for emptiness would not
// detect it; IsCatalogueLayout does.
TEST(Catalogue, OtherLevelsHaveTwoEmptyParts) {
    for (const int level : {0, 18, 500, 999, -3}) {
        EXPECT_EQ(LevelLayout(level), (std::vector<std::u16string>{u"", u""})) << level;
        EXPECT_FALSE(IsCatalogueLayout(LevelLayout(level)));
    }
}

// Multiples of 5 take set 1 even above 500, so 505 gives 1 while 501 gives 2. Other levels up to
// 500 take set 0.
TEST(BlockSet, FollowsTheLevelNumber) {
    const std::pair<int, int> cases[] = {{1, 0},   {5, 1},   {10, 1},  {18, 0},  {499, 0},
                                         {500, 1}, {501, 2}, {505, 1}, {999, 2}, {995, 1}};
    for (const auto& [level, set] : cases) EXPECT_EQ(BlockSetFor(level), set) << level;
}

// The last open level is 500 plus the bonus count. Anything below 1 goes to that last level and
// anything above it to 1, however far outside: -7 becomes 500, not 493.
TEST(LevelRange, WrapsAtBothEnds) {
    struct RangeCase {
        int bonus;
        int level;
        int corrected;
    };
    const RangeCase cases[] = {
        {.bonus = 0, .level = 0, .corrected = 500},
        {.bonus = 0, .level = -7, .corrected = 500},
        {.bonus = 0, .level = 501, .corrected = 1},
        {.bonus = 0, .level = 500, .corrected = 500},
        {.bonus = 0, .level = 1, .corrected = 1},
        {.bonus = 499, .level = 0, .corrected = 999},
        {.bonus = 499, .level = 1000, .corrected = 1},
        {.bonus = 499, .level = 999, .corrected = 999},
        {.bonus = 499, .level = 501, .corrected = 501},
    };
    for (const RangeCase& c : cases) {
        Progress progress;
        progress.BonusLevelCount = c.bonus;
        progress.CurrentLevel = c.level;
        CorrectLevelRange(progress);
        EXPECT_EQ(progress.CurrentLevel, c.corrected) << c.bonus << " " << c.level;
    }
}

TEST(MakeMap, BuildsTheCorrectedLevelAndTakesItsSheet) {
    Game game;
    Progress progress;
    progress.CurrentLevel = 501;  // closed: wraps to 1
    MakeMap(game, progress);
    EXPECT_EQ(progress.CurrentLevel, 1);
    EXPECT_EQ(game.position.BlocksLeft, 20);

    // With the bonus levels open the same number is left alone, and the block set follows the
    // level actually built.
    progress.BonusLevelCount = kBonusLevels;
    progress.CurrentLevel = 501;
    MakeMap(game, progress);
    EXPECT_EQ(progress.CurrentLevel, 501);
    EXPECT_EQ(game.position.BlockSet, 2);
}

TEST(MakeMap, CatalogueLevelKeepsTheGeneratedColumnCount) {
    Game game;
    Progress progress;
    progress.CurrentLevel = 999;
    MakeMap(game, progress);
    progress.CurrentLevel = 18;
    MakeMap(game, progress);
    // An assertion rather than an expectation, because the check after level 3 means nothing
    // unless the width was 4 beforehand.
    ASSERT_EQ(game.size.MaxColumn, 4);
    progress.CurrentLevel = 3;
    MakeMap(game, progress);
    EXPECT_EQ(game.size.MaxColumn, 4);
    EXPECT_EQ(game.position.BlocksLeft, 30);
    EXPECT_EQ(game.position.Board.At(10, 4), 1);  // the fifth column still fits
}

TEST(MakeMap, RestartPutsTheSameBlocksBackAndResetsTheAttempt) {
    Game game;
    Progress progress;
    MakeMap(game, progress);
    // A copy by value, so the edits below cannot reach it.
    const Board fresh = game.position.Board;
    // Every field checked afterwards is first moved away from its starting value; otherwise a
    // MakeMap that skipped one would still pass.
    game.position.Board.Set(10, 0, 0);
    game.position.Score = 12;
    game.position.BlocksLeft = 3;
    game.position.AttemptCounted = true;
    game.screen.BoardLocked = true;
    MakeMap(game, progress);
    EXPECT_EQ(game.position.Board, fresh);
    EXPECT_EQ(game.position.Score, 0);
    EXPECT_EQ(game.position.BlocksLeft, 20);
    EXPECT_FALSE(game.position.AttemptCounted);
    EXPECT_FALSE(game.screen.BoardLocked);
}

}  // namespace
}  // namespace bm
