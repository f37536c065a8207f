#include "game/move.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "board_text.h"
#include "game/level.h"

namespace bm {
namespace {

using test::BoardFromRows;
using test::RowsOf;

// A clock whose seconds go up by one at every reading: each broken block gets its own stamp.
LocalTimeSource SteppingClock() {
    return [second = 0]() mutable { return LocalDateTime{2026, 12, 13, 0, 10, 0, ++second}; };
}

std::u16string StampAt(int second) {
    return TimeStamp({2026, 12, 13, 0, 10, 0, second});
}

class Level1 : public testing::Test {
  protected:
    void SetUp() override {
        state.LocalNow = SteppingClock();
        MakeMap(state);
    }
    std::vector<std::string> LowerRows() const { return RowsOf(state.Board, 5, 5); }

    GameState state;
};

// Level 1, rows 6 to 10, columns 0 to 4 (board left edge at x = 144):
//   .13..  .2421  .5553  13244  43324
struct PressCase {
    const char* name;
    int x;
    int y;
    bool locked;
    int score;
    int blocksLeft;
    int playCount;
    std::vector<std::string> rows;  // rows 6 to 10 afterwards
};

// Listed by name in test output.
void PrintTo(const PressCase& c, std::ostream* out) {
    *out << c.name;
}

class Level1Press : public Level1, public testing::WithParamInterface<PressCase> {};

TEST_P(Level1Press, ChangesScoreRecordsAndBoard) {
    const PressCase& c = GetParam();
    state.BoardLocked = c.locked;
    ApplyPress(state, c.x, c.y);
    EXPECT_EQ(state.Score, c.score);
    EXPECT_EQ(state.BlocksLeft, c.blocksLeft);
    EXPECT_EQ(state.Board.CountBlocks(), c.blocksLeft);
    EXPECT_EQ(state.RecordTable[1].PlayCount, c.playCount);
    EXPECT_EQ(state.RecordTable[1].BestScore, c.score);
    EXPECT_EQ(LowerRows(), c.rows);
}

const std::vector<std::string> kLevel1Rows = {".13..", ".2421", ".5553", "13244", "43324"};

INSTANTIATE_TEST_SUITE_P(
    Cases, Level1Press,
    testing::Values(PressCase{"TwoThreesOnTheBottomRow",
                              240,
                              504,
                              false,
                              3,
                              18,
                              1,
                              {".....", ".1321", ".2453", "15544", "43224"}},
                    PressCase{"TwoFoursApart",
                              150,
                              500,
                              false,
                              3,
                              18,
                              1,
                              {".13..", ".242.", ".5551", ".3243", "13324"}},
                    PressCase{"ThreeOfAKind",
                              250,
                              400,
                              false,
                              6,
                              17,
                              1,
                              {".....", ".13.1", ".2423", "13244", "43324"}},
                    PressCase{"LoneValue", 442, 500, false, 0, 20, 0, kLevel1Rows},
                    PressCase{"EmptyCell", 250, 10, false, 0, 20, 0, kLevel1Rows},
                    PressCase{"WithinTheLeftMargin",
                              49,
                              500,
                              false,
                              3,
                              18,
                              1,
                              {".13..", ".242.", ".5551", ".3243", "13324"}},
                    PressCase{"MoreThan95PixelsLeft", 48, 500, false, 0, 20, 0, kLevel1Rows},
                    PressCase{"LockedBoard", 240, 504, true, 0, 20, 0, kLevel1Rows}),
    [](const testing::TestParamInfo<PressCase>& info) { return info.param.name; });

TEST_F(Level1, PressStepsFindTheCellAndItsEqualBlocks) {
    EXPECT_EQ(PressedCell(state, 240, 504), (Cell{1, 10}));
    EXPECT_EQ(PressedCell(state, 144 + 96 - 1, 48 * 9), (Cell{0, 9})) << "right edge of column 0";
    EXPECT_EQ(PressedCell(state, 144 - 95, 48 * 11), std::nullopt) << "below the board";
    EXPECT_EQ(EqualBlocksInRow(state, {0, 10}), (std::vector<int>{0, 4}));
    EXPECT_EQ(EqualBlocksInRow(state, {3, 10}), (std::vector<int>{3}));
}

TEST_F(Level1, PlayIsCountedAtTheFirstBreakOfEachAttempt) {
    ApplyPress(state, 240, 504);
    ApplyPress(state, 150, 500);
    EXPECT_EQ(state.RecordTable[1].PlayCount, 1);
    MakeMap(state);               // restart
    ApplyPress(state, 442, 500);  // breaks nothing
    MakeMap(state);
    EXPECT_EQ(state.RecordTable[1].PlayCount, 1);
    ApplyPress(state, 442, 500);
    EXPECT_EQ(state.RecordTable[1].PlayCount, 1);
    ApplyPress(state, 240, 504);
    EXPECT_EQ(state.RecordTable[1].PlayCount, 2);
}

TEST_F(Level1, EqualBestScoreChangesNothing) {
    state.RecordTable[1].BestScore = 3;
    state.RecordTable[1].BestScoreTime = u"earlier";
    ApplyPress(state, 240, 504);
    EXPECT_EQ(state.RecordTable[1].BestScore, 3);
    EXPECT_EQ(state.RecordTable[1].BestScoreTime, u"earlier");
    EXPECT_EQ(state.RecordTable[1].LastPlayTime, StampAt(2));
}

TEST_F(Level1, BestScoreRisesAtTheBlockThatExceedsIt) {
    state.RecordTable[1].BestScore = 2;
    BreakBlock(state, {1, 10}, 1);
    EXPECT_EQ(state.RecordTable[1].BestScore, 2);
    EXPECT_EQ(state.RecordTable[1].BestScoreTime, u"");
    EXPECT_EQ(state.RecordTable[1].LastPlayTime, StampAt(1));
    BreakBlock(state, {2, 10}, 2);
    EXPECT_EQ(state.RecordTable[1].BestScore, 3);
    EXPECT_EQ(state.RecordTable[1].BestScoreTime, StampAt(2));

    ApplyPress(state, 250, 400);  // three 5s: 3 + 1, 3 + 3, 3 + 6
    EXPECT_EQ(state.RecordTable[1].BestScore, 9);
    EXPECT_EQ(state.RecordTable[1].BestScoreTime, StampAt(5));
}

TEST_F(Level1, LostPositionLocksTheBoard) {
    state.Board = BoardFromRows({"12", "21", "33"});
    state.BlocksLeft = 6;
    const PressOutcome outcome = ApplyPress(state, 150, 500);
    ASSERT_TRUE(outcome.judgement);
    EXPECT_EQ(outcome.judgement->DoomedCells,
              (std::vector<Cell>{{0, 9}, {1, 9}, {0, 10}, {1, 10}}));
    EXPECT_TRUE(state.BoardLocked);
    EXPECT_EQ(ApplyPress(state, 150, 500).broken, 0);
}

TEST(MapRefresh, DropsEveryBlockAboveAGapByOneRow) {
    GameState state;
    state.Board = BoardFromRows({"1.3", "2.4", ".55", "3.6"});
    MapRefresh(state);
    EXPECT_EQ(RowsOf(state.Board, 4, 3), (std::vector<std::string>{"..3", "1.4", "2.5", "356"}));
}

// The clear sequence: a two-block board on `level`, broken with one press.
struct ClearCase {
    const char* name;
    int level;
    int bonus;
    bool othersCleared;  // every other level 1 to 500 has one clear
    int oldClears;       // the level's ClearCount before
    int clearsOfLevel700;
    bool ending;
    int nextLevel;
};

// Listed by name in test output.
void PrintTo(const ClearCase& c, std::ostream* out) {
    *out << c.name;
}

class ClearSequence : public testing::TestWithParam<ClearCase> {};

TEST_P(ClearSequence, CountsTheClearAndMovesOn) {
    const ClearCase& c = GetParam();
    GameState state;
    state.BonusLevelCount = c.bonus;
    for (int level = 1; level <= kRegularLevels; ++level)
        state.RecordTable[level].ClearCount = c.othersCleared;
    state.RecordTable[c.level].ClearCount = c.oldClears;
    state.RecordTable[700].ClearCount = c.clearsOfLevel700;
    state.CurrentLevel = c.level;
    MakeMap(state);
    state.Board = BoardFromRows({"..77"});
    state.BlocksLeft = 2;

    const PressOutcome outcome = ApplyPress(state, state.BoardLeft + 2 * kCellWidth, 500);
    EXPECT_TRUE(outcome.cleared);
    EXPECT_EQ(outcome.broken, 2);
    EXPECT_EQ(state.RecordTable[c.level].ClearCount, c.oldClears + 1);
    EXPECT_EQ(outcome.ending, c.ending);
    EXPECT_EQ(state.BonusLevelCount, c.ending ? kBonusLevels : c.bonus);
    EXPECT_EQ(state.CurrentLevel, c.nextLevel);
    EXPECT_FALSE(state.BoardLocked);
    EXPECT_EQ(state.Score, 0);
    EXPECT_EQ(state.BlocksLeft, state.Board.CountBlocks());
    ASSERT_TRUE(outcome.judgement);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClearSequence,
    testing::Values(ClearCase{"NextLevel", 7, 0, false, 0, 0, false, 8},
                    ClearCase{"LastLevelWrapsToOne", 500, 0, false, 3, 0, false, 1},
                    ClearCase{"LastBonusLevelWrapsToOne", 999, 499, true, 0, 0, false, 1},
                    ClearCase{"LastUnclearedLevelShowsEnding", 250, 0, true, 0, 0, true, 251},
                    ClearCase{"Level500LastOpensLevel501", 500, 0, true, 0, 0, true, 501},
                    ClearCase{"ClearedBeforeNoEnding", 250, 0, true, 2, 0, false, 251},
                    ClearCase{"BonusLevelAtOneClearBlocksEnding", 250, 0, true, 0, 1, false, 251},
                    ClearCase{"BonusLevelAtTwoClearsAllowsEnding", 250, 0, true, 0, 2, true, 251},
                    ClearCase{"FirstClearOfBonusLevelNoEnding", 600, 499, true, 0, 0, false, 601},
                    ClearCase{"OtherLevelUnclearedNoEnding", 250, 0, false, 0, 0, false, 251}),
    [](const testing::TestParamInfo<ClearCase>& info) { return info.param.name; });

TEST(ClearSequence, PraiseDrawsFromTheGameGenerator) {
    // Rebuilding the level reseeds the generator, so the same clear shows the same words.
    GameState state;
    state.CurrentLevel = 42;
    BuildLevel(state);
    const CheerWordChoice first = GameClear(state);
    EXPECT_TRUE(state.BoardLocked);
    BuildLevel(state);
    EXPECT_EQ(GameClear(state), first);
}

}  // namespace
}  // namespace bm
