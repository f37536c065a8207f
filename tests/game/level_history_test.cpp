// Take-back: the positions of a level, undo and redo through them, and what stays counted.
#include "game/level_history.h"

#include <gtest/gtest.h>

#include <vector>

#include "board_text.h"
#include "game/level.h"
#include "game/move.h"

namespace bm {
namespace {

// Positions here differ in the score alone, so the score works as a label: Now().Score equal to 1
// means the position after the first press.
Position WithScore(int score) {
    Position position;
    position.Score = score;
    return position;
}

TEST(LevelHistory, WalksBackAndForthAndANewMoveDropsWhatWasAhead) {
    LevelHistory history;
    history.Start(WithScore(0));
    EXPECT_FALSE(history.Undo()) << "a level as built has nothing to take back";
    history.Add(WithScore(1), {1, 10});
    history.Add(WithScore(2), {2, 10});
    EXPECT_FALSE(history.Redo());

    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(history.Now().Score, 1);
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(history.Now().Score, 0);
    // A refused undo must leave the current position where it is, not step in front of the first
    // one.
    EXPECT_FALSE(history.Undo());
    EXPECT_EQ(history.Now().Score, 0);
    ASSERT_TRUE(history.Redo());
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(history.Now().Score, 2);

    // Presses() lists the whole line of play, while PressesMade() counts just the presses behind
    // the current position: one undo from the end gives two presses listed and one made.
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(history.Presses(), (std::vector<Cell>{{1, 10}, {2, 10}})) << "redo's branch too";
    EXPECT_EQ(history.PressesMade(), 1u);
    // Adding from the middle first cuts the list at the current position: {2, 10} goes, {3, 9}
    // takes its place, and one undo then lands on score 1.
    history.Add(WithScore(3), {3, 9});
    EXPECT_EQ(history.Now().Score, 3);
    EXPECT_FALSE(history.Redo()) << "the position 2 was ahead and is gone";
    EXPECT_EQ(history.Presses(), (std::vector<Cell>{{1, 10}, {3, 9}}));
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(history.Now().Score, 1);

    // Starting again forgets the earlier positions in both directions, so a new level cannot be
    // undone into the old one.
    history.Start(WithScore(7));
    EXPECT_TRUE(history.Presses().empty());
    EXPECT_FALSE(history.Undo());
    EXPECT_FALSE(history.Redo());
}

// Level 1 played to a lost position by four presses, with the position after each.
class TakeBack : public testing::Test {
  protected:
    // positions[n] is the position after n presses, with the level as built at 0. A press that
    // broke nothing would throw those indexes off, hence the fatal check on each; a fatal failure
    // in SetUp also keeps the test body from running.
    void SetUp() override {
        MakeMap(game, progress);
        positions.push_back(game.position);
        for (const Cell cell : {Cell{1, 8}, Cell{1, 10}, Cell{0, 10}, Cell{2, 9}}) {
            ASSERT_GE(ApplyPress(game, progress, cell).broken, 2);
            positions.push_back(game.position);
        }
        ASSERT_TRUE(game.screen.BoardLocked) << "the four presses lose level 1";
        // Copied after the loss, so the tests can tell whether a later undo or redo touched the
        // record. Four presses make one attempt.
        counted = progress.RecordTable[1];
        ASSERT_EQ(counted.PlayCount, 1);
    }

    // The position on the board is the one after `presses` presses, as the score bar shows it.
    ::testing::AssertionResult Shows(std::size_t presses) {
        // The lock is not compared here; tests that depend on it check BoardLocked themselves.
        const Position& expected = positions.at(presses);
        if (game.position.Board != expected.Board) return testing::AssertionFailure() << "board";
        if (game.position.Score != expected.Score ||
            game.position.BlocksLeft != expected.BlocksLeft)
            return testing::AssertionFailure()
                   << "score " << game.position.Score << ", blocks " << game.position.BlocksLeft;
        return testing::AssertionSuccess();
    }

    Game game;
    Progress progress;
    std::vector<Position> positions;
    LevelRecord counted;
    NullView view;
};

TEST_F(TakeBack, UndoesToTheFirstPositionAndRedoesToTheEndKeepingWhatWasCounted) {
    // The decrement sits in the condition because the counter is unsigned: the body sees 3, 2, 1,
    // 0 and the loop ends before 0 could wrap into use.
    for (std::size_t presses = 4; presses-- > 0;) {
        ASSERT_TRUE(UndoMove(game, progress, view));
        EXPECT_TRUE(Shows(presses)) << "after undo to " << presses << " presses";
        EXPECT_FALSE(game.screen.BoardLocked);
        EXPECT_EQ(progress.RecordTable[1], counted) << "an undo lowers nothing that was counted";
    }
    EXPECT_FALSE(UndoMove(game, progress, view));
    EXPECT_TRUE(Shows(0));

    for (std::size_t presses = 1; presses <= 4; ++presses) {
        ASSERT_TRUE(RedoMove(game, progress, view));
        EXPECT_TRUE(Shows(presses)) << "after redo to " << presses << " presses";
    }
    EXPECT_FALSE(RedoMove(game, progress, view));
    EXPECT_TRUE(game.screen.BoardLocked) << "the lost position locks again";
    EXPECT_EQ(progress.RecordTable[1], counted) << "a redo counts nothing again";
}

TEST_F(TakeBack, UndoFromTheLostPositionTakesTheLockOff) {
    // The refused press must not enter the history either: the undo below has to take back {2, 9},
    // not this one.
    EXPECT_EQ(ApplyPress(game, progress, {0, 10}).broken, 0) << "locked";
    ASSERT_TRUE(UndoMove(game, progress, view));
    EXPECT_FALSE(game.screen.BoardLocked);
    EXPECT_GE(ApplyPress(game, progress, {2, 9}).broken, 2) << "the last press is a move again";
    EXPECT_TRUE(Shows(4));
}

TEST_F(TakeBack, APressAfterAnUndoDropsTheRedoBranchAndCountsNoNewAttempt) {
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(UndoMove(game, progress, view));
    ASSERT_GE(ApplyPress(game, progress, {1, 10}).broken, 2);
    EXPECT_FALSE(RedoMove(game, progress, view));
    EXPECT_EQ(progress.RecordTable[1].PlayCount, 1) << "the same attempt goes on";
    EXPECT_EQ(progress.RecordTable[1].BestScore, counted.BestScore);
    // One undo is enough to reach the level as built, because the new press is now the only one in
    // the history.
    ASSERT_TRUE(UndoMove(game, progress, view));
    EXPECT_TRUE(Shows(0));
}

TEST(TakeBackAfterAClear, FindsNothingToTakeBack) {
    Game game;
    Progress progress;
    progress.CurrentLevel = 7;
    MakeMap(game, progress);
    // The board is swapped for a single pair so that one press clears the level; BlocksLeft has to
    // be set to match it by hand.
    game.position.Board = test::BoardFromRows({"..77"});
    game.position.BlocksLeft = 2;
    ASSERT_TRUE(ApplyPress(game, progress, {2, 10}).cleared);
    // Read after the clear, so this is already level 8 as built, not the board of level 7.
    const Position built = game.position;
    NullView view;
    EXPECT_FALSE(UndoMove(game, progress, view));
    EXPECT_EQ(progress.CurrentLevel, 8);
    EXPECT_EQ(game.position.Board, built.Board);
    EXPECT_EQ(progress.RecordTable[7].ClearCount, 1);
}

}  // namespace
}  // namespace bm
