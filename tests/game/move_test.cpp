/*
 * Follows a press from a pixel to its effects on board, score, records and level. ApplyPress does
 * the work without a view and returns a PressOutcome; Press makes the same move while telling a
 * GameView what to show, which lets recording views check the order of steps. Tests that need a
 * special position call MakeMap first and then overwrite the board, and they set BlocksLeft along
 * with it because the two are stored separately. The smaller steps, such as BreakBlock, MapRefresh
 * and GameClear, are also called directly.
 */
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
    // The counter lives inside the lambda, so the first reading is second 1. A stamp thus tells
    // which broken block wrote it.
    return [second = 0]() mutable { return LocalDateTime{2026, 12, 13, 0, 10, 0, ++second}; };
}

// A press where the window would find it: the cell under board pixel (x, y).
PressOutcome PressAt(Game& game, Progress& progress, int x, int y) {
    // Goes through CellAtPixel, so these tests cover the pixel arithmetic as well as the move.
    return ApplyPress(game, progress, game.screen.CellAtPixel(x, y));
}

std::u16string StampAt(int second) {
    return TimeStamp({2026, 12, 13, 0, 10, 0, second});
}

class Level1 : public testing::Test {
  protected:
    // The clock is set before the level is built. Building takes no reading, so the first broken
    // block of a test gets second 1.
    void SetUp() override {
        game.services.LocalNow = SteppingClock();
        MakeMap(game, progress);
    }
    // The bottom five rows and first five columns, which hold all 20 blocks of level 1.
    std::vector<std::string> LowerRows() const { return RowsOf(game.position.Board, 5, 5); }

    Game game;
    Progress progress;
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
    // Starts at 0 and becomes 1 only if the press breaks something.
    int playCount;
    std::vector<std::string> rows;  // rows 6 to 10 afterwards
};

// Listed by name in test output.
void PrintTo(const PressCase& c, std::ostream* out) {
    *out << c.name;
}

// Level1 already brings in testing::Test, so only the parameter interface is added. TestWithParam
// would bring a second Test base.
class Level1Press : public Level1, public testing::WithParamInterface<PressCase> {};

TEST_P(Level1Press, ChangesScoreRecordsAndBoard) {
    const PressCase& c = GetParam();
    game.screen.BoardLocked = c.locked;
    PressAt(game, progress, c.x, c.y);
    EXPECT_EQ(game.position.Score, c.score);
    EXPECT_EQ(game.position.BlocksLeft, c.blocksLeft);
    // BlocksLeft is a running count, so it is checked against a fresh count of the board.
    EXPECT_EQ(game.position.Board.CountBlocks(), c.blocksLeft);
    EXPECT_EQ(progress.RecordTable[1].PlayCount, c.playCount);
    // The record starts empty, so the best score equals the score of this one press.
    EXPECT_EQ(progress.RecordTable[1].BestScore, c.score);
    EXPECT_EQ(LowerRows(), c.rows);
}

// The board as built, expected wherever a press breaks nothing.
const std::vector<std::string> kLevel1Rows = {".13..", ".2421", ".5553", "13244", "43324"};

// Columns are 96 pixels wide from x = 144 and rows 48 high, so (240, 504) is column 1, row 10. The
// nth block broken by a press adds n points: two give 1 + 2 = 3, three give 6. At the left, x = 49
// is 95 pixels outside the board and still counts as column 0, while x = 48 does not. The press at
// x = 442 finds column 3, whose 2 has no equal in its row.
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
    EXPECT_EQ(game.screen.CellAtPixel(240, 504), (Cell{1, 10}));
    // Pixel 239 is the last of column 0 and 432 the first of row 9, so an error of one at either
    // border shows.
    EXPECT_EQ(game.screen.CellAtPixel(144 + 96 - 1, 48 * 9), (Cell{0, 9}))
        << "right edge of column 0";
    EXPECT_TRUE(PressCounts(game.screen, game.position.Board, {1, 10}));
    // Row 11 is one past the last row. PressCounts must reject such a cell before anything reads
    // the board there.
    EXPECT_FALSE(
        PressCounts(game.screen, game.position.Board, game.screen.CellAtPixel(49, 48 * 11)))
        << "below the board";
    EXPECT_FALSE(PressCounts(game.screen, game.position.Board, {-1, 10})) << "left of the board";
    EXPECT_FALSE(PressCounts(game.screen, game.position.Board, {0, 8})) << "an empty cell";
    // The pressed block's own column is in the result, so a list of one means there is nothing to
    // break.
    EXPECT_EQ(EqualBlocksInRow(game.position.Board, game.size, {0, 10}), (std::vector<int>{0, 4}));
    EXPECT_EQ(EqualBlocksInRow(game.position.Board, game.size, {3, 10}), (std::vector<int>{3}));
}

// An attempt is counted when it first breaks a block, not when the level is built. The second
// break here belongs to the same attempt, and restarting or pressing a lone block adds nothing, so
// the count reaches 2 only with the last press.
TEST_F(Level1, PlayIsCountedAtTheFirstBreakOfEachAttempt) {
    PressAt(game, progress, 240, 504);
    PressAt(game, progress, 150, 500);
    EXPECT_EQ(progress.RecordTable[1].PlayCount, 1);
    MakeMap(game, progress);            // restart
    PressAt(game, progress, 442, 500);  // breaks nothing
    MakeMap(game, progress);
    EXPECT_EQ(progress.RecordTable[1].PlayCount, 1);
    PressAt(game, progress, 442, 500);
    EXPECT_EQ(progress.RecordTable[1].PlayCount, 1);
    PressAt(game, progress, 240, 504);
    EXPECT_EQ(progress.RecordTable[1].PlayCount, 2);
}

TEST_F(Level1, EqualBestScoreChangesNothing) {
    // Two broken blocks score 1 + 2 = 3, which only equals this record. The best score and its
    // time change only when the score is higher.
    progress.RecordTable[1].BestScore = 3;
    progress.RecordTable[1].BestScoreTime = u"earlier";
    PressAt(game, progress, 240, 504);
    EXPECT_EQ(progress.RecordTable[1].BestScore, 3);
    EXPECT_EQ(progress.RecordTable[1].BestScoreTime, u"earlier");
    // The last play time is stamped even without a new best. Second 2 is the reading for the
    // second block.
    EXPECT_EQ(progress.RecordTable[1].LastPlayTime, StampAt(2));
}

TEST_F(Level1, BestScoreRisesAtTheBlockThatExceedsIt) {
    progress.RecordTable[1].BestScore = 2;
    // The fourth argument is the block's place in the press and also the points it adds. The score
    // becomes 1, still under the record of 2, then 3 with the second block, which is where the
    // record and its time change.
    BreakBlock(game.position, progress.RecordTable[1], {1, 10}, 1, game.services.LocalNow());
    EXPECT_EQ(progress.RecordTable[1].BestScore, 2);
    EXPECT_EQ(progress.RecordTable[1].BestScoreTime, u"");
    EXPECT_EQ(progress.RecordTable[1].LastPlayTime, StampAt(1));
    BreakBlock(game.position, progress.RecordTable[1], {2, 10}, 2, game.services.LocalNow());
    EXPECT_EQ(progress.RecordTable[1].BestScore, 3);
    EXPECT_EQ(progress.RecordTable[1].BestScoreTime, StampAt(2));

    // BreakBlock leaves the gaps open, so the 5s still stand together in row 8. They take clock
    // readings 3 to 5 and bring the score to 4, 6 and 9, each a new best, so the last stamp
    // remains.
    PressAt(game, progress, 250, 400);  // three 5s: 3 + 1, 3 + 3, 3 + 6
    EXPECT_EQ(progress.RecordTable[1].BestScore, 9);
    EXPECT_EQ(progress.RecordTable[1].BestScoreTime, StampAt(5));
}

// Breaking the two 3s drops nothing and leaves 1 2 over 2 1. Neither row holds an equal pair, so
// no move is left and all four blocks are marked.
TEST_F(Level1, LostPositionLocksTheBoard) {
    game.position.Board = BoardFromRows({"12", "21", "33"});
    game.position.BlocksLeft = 6;
    const PressOutcome outcome = PressAt(game, progress, 150, 500);
    ASSERT_TRUE(outcome.judgement);
    EXPECT_EQ(outcome.judgement->DoomedCells,
              (std::vector<Cell>{{0, 9}, {1, 9}, {0, 10}, {1, 10}}));
    EXPECT_TRUE(game.screen.BoardLocked);
    // The lock, set by the press before, makes this one break nothing.
    EXPECT_EQ(PressAt(game, progress, 150, 500).broken, 0);
}

// One row is enough because a press breaks blocks of a single row, at most one in each column. In
// column 0 the 1 and 2 above the gap move down onto the 3; column 2 has no gap and stays as it is.
TEST(MapRefresh, DropsEveryBlockAboveAGapByOneRow) {
    Game game;
    game.position.Board = BoardFromRows({"1.3", "2.4", ".55", "3.6"});
    MapRefresh(game.position.Board, game.size);
    EXPECT_EQ(RowsOf(game.position.Board, 4, 3),
              (std::vector<std::string>{"..3", "1.4", "2.5", "356"}));
}

// The clear sequence: a two-block board on `level`, broken with one press.
struct ClearCase {
    const char* name;
    int level;
    int bonus;
    bool othersCleared;  // every other level 1 to 500 has one clear
    int oldClears;       // the level's ClearCount before
    // Level 700 stands for the bonus levels, whose clear counts also have a say in the ending.
    int clearsOfLevel700;
    bool ending;
    // The current level after the clear, which has then been built already.
    int nextLevel;
};

// Listed by name in test output.
void PrintTo(const ClearCase& c, std::ostream* out) {
    *out << c.name;
}

class ClearSequence : public testing::TestWithParam<ClearCase> {};

TEST_P(ClearSequence, CountsTheClearAndMovesOn) {
    const ClearCase& c = GetParam();
    Game game;
    Progress progress;
    progress.BonusLevelCount = c.bonus;
    // The bool becomes 0 or 1 clears. The two lines after the loop must follow it, since the loop
    // also writes the entry of a regular level under test.
    for (int level = 1; level <= kRegularLevels; ++level)
        progress.RecordTable[level].ClearCount = c.othersCleared;
    progress.RecordTable[c.level].ClearCount = c.oldClears;
    progress.RecordTable[700].ClearCount = c.clearsOfLevel700;
    progress.CurrentLevel = c.level;
    MakeMap(game, progress);
    // Replaces the board MakeMap built, so that a single press clears the level.
    game.position.Board = BoardFromRows({"..77"});
    game.position.BlocksLeft = 2;

    const PressOutcome outcome = ApplyPress(game, progress, Cell{2, 10});
    EXPECT_TRUE(outcome.cleared);
    EXPECT_EQ(outcome.broken, 2);
    EXPECT_EQ(progress.RecordTable[c.level].ClearCount, c.oldClears + 1);
    EXPECT_EQ(outcome.ending, c.ending);
    // The ending opens all bonus levels; without it the count stays as it was.
    EXPECT_EQ(progress.BonusLevelCount, c.ending ? kBonusLevels : c.bonus);
    EXPECT_EQ(progress.CurrentLevel, c.nextLevel);
    EXPECT_FALSE(game.screen.BoardLocked);
    // The press scored 3, but by now the position is that of the next level, with its own score
    // and blocks.
    EXPECT_EQ(game.position.Score, 0);
    EXPECT_EQ(game.position.BlocksLeft, game.position.Board.CountBlocks());
    ASSERT_TRUE(outcome.judgement);
}

// The ending comes with the first clear of the last regular level still open. A bonus level with
// exactly one clear holds it back, while one with two does not. Level 500 shows why the bonus
// levels must open before the next level is chosen: with the ending it leads to 501, without it
// back to 1.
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

// Notes which steps of the clear the view was told of, and the level's clear count when the
// records were kept.
class ClearOrderView final : public GameView {
  public:
    // Only a reference is kept, so the Progress that owns the record must outlive the view.
    explicit ClearOrderView(const LevelRecord& record) : record_(record) {}
    void UseBlockSet(int) override {}
    void ShowScore() override {}
    void ShowBoard(const Judgement&) override { steps.push_back("board"); }
    void ShowPressed(Cell) override {}
    void ShowBreak(Cell) override {}
    void ShowEmptied(Cell) override {}
    void KeepRecords() override {
        steps.push_back("keep");
        // Copied at this moment, because reading the record after the press could not tell whether
        // the clear was counted before or after the keeping.
        keptClears = record_.ClearCount;
    }
    void ShowCheer(const CheerWordChoice&) override { steps.push_back("cheer"); }
    void Pause(double) override { steps.push_back("pause"); }
    void ShowEnding() override { steps.push_back("ending"); }

    std::vector<std::string> steps;
    // Stays -1 if the records are never kept, which no real clear count can equal.
    int keptClears = -1;

  private:
    const LevelRecord& record_;
};

// A kill during the praise or its pause must not lose the clear: the records are kept first.
TEST(ClearSequence, KeepsTheCountedClearBeforeThePraiseAndItsWaits) {
    Game game;
    Progress progress;
    progress.CurrentLevel = 7;
    MakeMap(game, progress);
    game.position.Board = BoardFromRows({"..77"});
    game.position.BlocksLeft = 2;
    ClearOrderView view(progress.RecordTable[7]);

    // The right block is pressed on purpose. The left one breaks first, and pressing that one
    // would add the pressed look's frame pause to the recorded steps.
    Press(game, progress, view, Cell{3, 10});
    // The second board comes after the praise and its pause, when the next level is shown.
    const std::vector<std::string> expected{"board", "keep", "cheer", "pause", "board"};
    EXPECT_EQ(view.steps, expected);
    EXPECT_EQ(view.keptClears, 1);
}

// Notes the pressed look, the pauses and the break animations, in order.
class PressStepsView final : public GameView {
  public:
    void UseBlockSet(int) override {}
    void ShowScore() override {}
    void ShowBoard(const Judgement&) override {}
    void ShowPressed(Cell cell) override { steps.push_back("pressed " + Name(cell)); }
    void ShowBreak(Cell cell) override { steps.push_back("break " + Name(cell)); }
    void ShowEmptied(Cell) override {}
    void KeepRecords() override {}
    void ShowCheer(const CheerWordChoice&) override {}
    void Pause(double seconds) override {
        // Exact comparison of doubles works because the constant itself is passed through. A pause
        // of another length would appear as an unexpected step.
        steps.push_back(seconds == kBreakFrameSeconds ? "frame pause" : "other pause");
    }
    void ShowEnding() override {}

    std::vector<std::string> steps;

  private:
    // Column first, then row, as in Cell: {2, 10} becomes "2,10".
    static std::string Name(Cell cell) {
        return std::to_string(cell.column) + "," + std::to_string(cell.row);
    }
};

// The first break frame is the block's hover look, so a pressed block that breaks first keeps its
// pressed look one frame's time, or no screen would show it; any other pressed block keeps it
// while the blocks left of it break.
TEST(PressedLook, StaysOneFrameWhenItsBlockBreaksFirst) {
    // The bottom row is 5 6 5 3, so a press on either 5 breaks columns 0 and 2, from left to
    // right. Four blocks remain, so no clear follows to add a pause of its own.
    struct Case {
        Cell press;
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        {{0, 10}, {"pressed 0,10", "frame pause", "break 0,10", "break 2,10"}},
        {{2, 10}, {"pressed 2,10", "break 0,10", "break 2,10"}},
        {{1, 10}, {"pressed 1,10"}},  // alone in its row: nothing breaks
    };
    for (const Case& c : cases) {
        // Each case starts from a new game, since a press changes the board and may lock it.
        Game game;
        Progress progress;
        progress.CurrentLevel = 7;
        MakeMap(game, progress);
        game.position.Board = BoardFromRows({"3.3.", "5653"});
        game.position.BlocksLeft = 6;
        PressStepsView view;
        Press(game, progress, view, c.press);
        EXPECT_EQ(view.steps, c.steps) << "press at " << c.press.column << "," << c.press.row;
    }
}

TEST(ClearSequence, PraiseDrawsFromTheGameGenerator) {
    // Rebuilding the level reseeds the generator, so the same clear shows the same words.
    Game game;
    Progress progress;
    progress.CurrentLevel = 42;
    BuildLevel(game, progress);
    const CheerWordChoice first = GameClear(game.services.Random, game.screen);
    // GameClear locks the board as well as drawing the words, so a press during the praise breaks
    // nothing. Building a level takes the lock off again.
    EXPECT_TRUE(game.screen.BoardLocked);
    BuildLevel(game, progress);
    EXPECT_EQ(GameClear(game.services.Random, game.screen), first);
}

}  // namespace
}  // namespace bm
