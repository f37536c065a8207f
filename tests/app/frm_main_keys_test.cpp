// The main window's keys: the current cell moved by the arrows and pressed by Return and Space,
// take-back, and the menu's actions.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "game/board_drawing.h"
#include "game/current_cell.h"
#include "game/judgement.h"
#include "game/level.h"
#include "game/move.h"
#include "game/score_bar.h"
#include "headless_game.h"
#include "platform/input.h"
#include "platform/raster/raster.h"

namespace bm::testing_game {
namespace {

// Level 1, columns 0 to 4 of rows 6 to 10:  .13..  .2421  .5553  13244  43324
class Keys : public HeadlessGame {
  protected:
    // Nothing has written a records file in the scratch folder at this point, so play begins on
    // level 1, the board drawn above.
    void SetUp() override { StartGame(); }

    // The board surface shows the position in its normal look, with `current` in its hover
    // look when it holds a block, and nothing else.
    // A cell the keys made current carries the focus frame over its hover look; one the pointer
    // made current, the hover look alone.
    ::testing::AssertionResult ShowsBoardWithCurrent(Cell current, bool byKey = true) {
        return SameArea(Main().PicMain.Image(), 0, 0, BoardWithCurrent(current, byKey), 0, 0, 768,
                        528);
    }
    Surface BoardWithCurrent(std::optional<Cell> current, bool byKey) {
        Surface expected = BoardPicture(State());
        const int value = current ? State().position.Board.At(current->row, current->column) : 0;
        if (value >= 1) {
            BitBlt(expected, State().screen.CellX(current->column),
                   BoardScreen::CellY(current->row), kCellWidth, kCellHeight,
                   SheetCell(value, kHoverRow), 0, 0);
            if (byKey) DrawFocusFrame(expected, State().screen, *current);
        }
        return expected;
    }

    // A key queued without letting the game run.
    void QueueKey(int keyCode, int shift = 0) {
        // Unlike PressKey of the base class, this does not pump, so several keys can be waiting
        // before the game handles the first. The test has to call system.Pump() itself.
        backend.PressKey(Main(), keyCode, shift);
        backend.ReleaseKey(Main(), keyCode, shift);
    }
};

TEST_F(Keys, ArrowsStartOnTheBottomLeftBlockAndMoveTheOneHoverLook) {
    PressKey(key::kRight);
    EXPECT_EQ(Main().CurrentCell(), (Cell{0, 10}))
        << "the first arrow starts on the bottom-left block";
    EXPECT_TRUE(ShowsBoardWithCurrent({0, 10}));
    // The keys' focus is not the hover look, which also proves a stuck board.
    const int value = State().position.Board.At(10, 0);
    EXPECT_FALSE(SameArea(Main().PicMain.Image(), State().screen.CellX(0), BoardScreen::CellY(10),
                          SheetCell(value, kHoverRow), 0, 0, kCellWidth, kCellHeight));
    PressKey(key::kUp);
    EXPECT_TRUE(ShowsBoardWithCurrent({0, 9}));
    PressKey(key::kUp);
    EXPECT_TRUE(ShowsBoardWithCurrent({0, 9})) << "column 0 is two blocks high";
    PressKey(key::kRight);
    EXPECT_TRUE(ShowsBoardWithCurrent({1, 9}));

    // The pointer moves the same current cell, and the arrows go on from where it is.
    PointAtCell({3, 8});
    EXPECT_TRUE(ShowsBoardWithCurrent({3, 8}, false));
    PressKey(key::kLeft);
    EXPECT_TRUE(ShowsBoardWithCurrent({2, 8}));
    PressKey(key::kDown, kShiftKey);
    EXPECT_TRUE(ShowsBoardWithCurrent({2, 8})) << "Shift+Down is not an arrow of the board";

    // A new level: nothing is current, and the arrows start again on its bottom-left block.
    PressKey(key::kPageDown);
    ASSERT_EQ(Player().CurrentLevel, 2);
    EXPECT_FALSE(Main().CurrentCell());
    PressKey(key::kUp);
    const std::optional<Cell> start = ArrowTarget(State().position.Board, std::nullopt, Arrow::Up);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->row, kBoardRows - 1);
    EXPECT_TRUE(ShowsBoardWithCurrent(*start));
}

TEST_F(Keys, ReturnAndSpacePressTheCurrentCellAsAClickThere) {
    // This copy is played forward with ApplyPress beside the real window. Both must receive the
    // same presses in the same order, or the later comparisons mean nothing.
    GameSnapshot expected = Snapshot();
    // No arrow has been pressed and the pointer has not been moved, so there is no cell for Return
    // to act on and the board must stay as built.
    PressKey(key::kReturn);
    EXPECT_EQ(State().position.Board, expected.game.position.Board) << "no cell is current yet";

    // The first arrow selects (0, 10) whatever its direction, and only the second one moves, to
    // (1, 10).
    PressKey(key::kDown);
    PressKey(key::kRight);  // the 3 at (1, 10)
    PressKey(key::kReturn);
    // ApplyPress changes expected as well as reporting the count, so it has to run before the
    // board and the records are compared.
    ASSERT_EQ(ApplyPress(expected.game, expected.progress, {1, 10}).broken, 2);
    EXPECT_EQ(State().position.Board, expected.game.position.Board);
    EXPECT_EQ(State().position.Score, 3);
    EXPECT_EQ(Player().RecordTable, expected.progress.RecordTable);
    EXPECT_EQ(backend.PlayedWaves().size(), 1u) << "the break sound, as for a click";
    EXPECT_TRUE(ShowsBoardWithCurrent({1, 10})) << "the current cell keeps its hover look";

    // Moves the clock on so that the first break sound has ended before the next press.
    Pause();
    // Column 1 had a second 3 at (1, 9). It dropped one row after the first break, so the same
    // current cell holds a block again without another arrow.
    PressKey(key::kSpace);  // the block that fell into (1, 10)
    ApplyPress(expected.game, expected.progress, {1, 10});
    EXPECT_EQ(State().position.Board, expected.game.position.Board);
    EXPECT_EQ(State().position.Score, expected.game.position.Score);
    EXPECT_EQ(Player().RecordTable, expected.progress.RecordTable);
}

TEST_F(Keys, KeysDuringAMoveWaitAndFollowInOrder) {
    GameSnapshot expected = Snapshot();
    // All queued before the first runs: the later ones arrive during the first break animation.
    QueueKey(key::kDown);
    QueueKey(key::kRight);
    QueueKey(key::kReturn);
    QueueKey(key::kRight);
    QueueKey(key::kReturn);
    QueueKey('Z', kCtrlKey);
    QueueKey(key::kUp);
    system.Pump();

    NullView view;
    ASSERT_GE(ApplyPress(expected.game, expected.progress, {1, 10}).broken, 2);
    const std::optional<Cell> second =
        ArrowTarget(expected.game.position.Board, Cell{1, 10}, Arrow::Right);
    ASSERT_TRUE(second);
    ApplyPress(expected.game, expected.progress, *second);
    ASSERT_TRUE(UndoMove(expected.game, expected.progress, view));
    const std::optional<Cell> last = ArrowTarget(expected.game.position.Board, second, Arrow::Up);
    ASSERT_TRUE(last);

    EXPECT_EQ(State().position.Board, expected.game.position.Board);
    EXPECT_EQ(State().position.Score, expected.game.position.Score);
    EXPECT_EQ(Main().CurrentCell(), *last);
    EXPECT_TRUE(ShowsBoardWithCurrent(*last));
}

// One move makes a history of two positions, built and after. The table goes past both ends, where
// a key must leave the position as it is, and tries the three ways of undoing and redoing by key.
TEST_F(Keys, UndoAndRedoWalkThroughTheLevelsPositions) {
    const GameSnapshot built = Snapshot();
    PressCell({1, 10});
    const GameSnapshot after = Snapshot();
    ASSERT_EQ(after.game.position.Score, 3);

    struct Step {
        int keyCode;
        int shift;
        // Refers to built or after in the enclosing test, which both outlive the table. No whole
        // game is copied for each row.
        const GameSnapshot& shows;
    };
    const Step steps[] = {
        {'Z', 0, after},                     // not a take-back without Ctrl
        {'Z', kCtrlKey, built},              // undo
        {'Z', kCtrlKey, built},              // nothing before the first position
        {'Y', kCtrlKey, after},              // redo
        {'Y', kCtrlKey, after},              // nothing after the last
        {key::kBack, 0, built},              // undo
        {'Z', kCtrlKey | kShiftKey, after},  // redo
    };
    for (const Step& step : steps) {
        PressKey(step.keyCode, step.shift);
        EXPECT_EQ(State().position.Board, step.shows.game.position.Board)
            << "key " << step.keyCode << " with " << step.shift;
        EXPECT_EQ(State().position.Score, step.shows.game.position.Score);
        EXPECT_EQ(State().position.BlocksLeft, step.shows.game.position.BlocksLeft);
        // Compared with after in each step, also when the board shows built: undo takes back the
        // position but not the play and best score already recorded.
        EXPECT_EQ(Player().RecordTable, after.progress.RecordTable) << "nothing counted is lowered";
    }
    // The last step was a redo, so one more undo is needed to bring back the first position for
    // the score bar check.
    PressKey('Z', kCtrlKey);
    Surface bar(800, 48);
    // Mixes two sources on purpose: the player's records as they are now, with the play counted,
    // and the blocks and score of the position before the move.
    DrawScoreBar(bar, referenceFont, Player(), built.game.position, Language::Japanese);
    EXPECT_TRUE(SameArea(Main().PicScore.Image(), 0, 0, bar, 0, 0, 800, 48))
        << "the score bar shows the first position's blocks and score, and the counted play";
}

// The score bar, the board and the current cell change together, so they go out in one present
// whose areas cover every pixel that changed. They are the parts that changed, not the box around
// them all: the rows between the score bar's numbers and the board's columns stay out.
TEST_F(Keys, UndoAndRedoReachTheScreenInOnePresent) {
    PressKey(key::kDown);
    PressKey(key::kRight);
    PressKey(key::kReturn);
    Pause();
    for (const int keyCode : {'Z', 'Y'}) {
        const Surface before = Main().Screen();
        std::vector<std::vector<Rect>> presents;
        backend.onPresent = [&](Window& window, std::span<const Rect> areas) {
            if (&window == &Main()) presents.emplace_back(areas.begin(), areas.end());
        };
        PressKey(keyCode, kCtrlKey);
        backend.onPresent = nullptr;
        ASSERT_EQ(presents.size(), 1u) << "key " << keyCode;
        const std::vector<Rect>& areas = presents.front();
        const Surface& after = Main().Screen();
        int changedOutside = 0, changedInside = 0;
        Rect changes;
        for (int y = 0; y < after.Height(); ++y) {
            for (int x = 0; x < after.Width(); ++x) {
                if (after.Row(y)[x] == before.Row(y)[x]) continue;
                changes = changes.Empty() ? Rect{x, y, 1, 1} : Bounding(changes, {x, y, 1, 1});
                const bool inside =
                    std::ranges::any_of(areas, [x, y](const Rect& a) { return a.Contains(x, y); });
                ++(inside ? changedInside : changedOutside);
            }
        }
        EXPECT_GT(changedInside, 0) << "key " << keyCode;
        EXPECT_EQ(changedOutside, 0) << "key " << keyCode;
        long long sent = 0;
        for (const Rect& area : areas) sent += static_cast<long long>(area.width) * area.height;
        EXPECT_LT(sent, static_cast<long long>(changes.width) * changes.height)
            << "key " << keyCode << ": less than the box around every change";
    }
}

TEST_F(Keys, UndoFromALostPositionTakesOffTheStampAndTheLock) {
    for (const Cell cell : {Cell{1, 8}, Cell{1, 10}, Cell{0, 10}, Cell{2, 9}}) {
        Pause();
        PressCell(cell);
    }
    ASSERT_TRUE(State().screen.BoardLocked) << "the four presses lose level 1";
    PressKey(key::kLeft);
    EXPECT_EQ(Main().CurrentCell(), (Cell{2, 9})) << "a locked board takes no arrows";

    PressKey(key::kBack);
    EXPECT_FALSE(State().screen.BoardLocked);
    EXPECT_TRUE(ShowsBoardWithCurrent({2, 9}, false)) << "no stamp, no marked blocks";
    PressKey('Y', kCtrlKey);
    EXPECT_TRUE(State().screen.BoardLocked) << "the lost position is judged lost again";
}

// The board is drawn anew only where it changed: after any walk through a level's history the
// board surface and the screen show what a fresh drawing of the position shows, the lost
// position's proof and stamp, or the current cell's look, and nothing left of earlier positions.
struct HistoryWalk {
    const char* name;
    // p COLUMN ROW: a click on the cell; z: undo; y: redo; > and <: the arrow keys.
    const char* steps;
};

class HistoryWalks : public Keys, public ::testing::WithParamInterface<HistoryWalk> {
  protected:
    // The position as a fresh drawing shows it, with the current cell's look when `lit` and the
    // board is not locked.
    Surface FreshPicture(bool lit, bool byKey) {
        const Judgement judgement = JudgeBoard(State().position, State().size);
        if (!judgement.Lost())
            return BoardWithCurrent(lit ? Main().CurrentCell() : std::nullopt, byKey);
        Surface expected = BoardPicture(State());
        referencePictures.myMakeFade(State().position.BlockSet);  // the proof's strips
        MarkDoomedCells(expected, State().position.Board, State().screen, referencePictures,
                        judgement.DoomedCells);
        StampStuck(expected, referenceFont, Language::Japanese);
        return expected;
    }
};

TEST_P(HistoryWalks, ShowTheFreshPictureOfEveryPosition) {
    std::istringstream steps(GetParam().steps);
    // A click leaves its cell in the normal look until the pointer moves; a take-back that
    // changes the position, and an arrow, light the current cell.
    bool lit = false, byKey = false;
    int done = 0;
    for (std::string step; steps >> step; ++done) {
        if (step == "p") {
            Cell cell;
            steps >> cell.column >> cell.row;
            PressCell(cell);
            Pause();  // the break and the fall
            lit = byKey = false;
        } else if (step == "z" || step == "y") {
            const Board before = State().position.Board;
            PressKey(step == "z" ? 'Z' : 'Y', kCtrlKey);
            lit = lit || State().position.Board != before;
        } else {
            PressKey(step == ">" ? key::kRight : key::kLeft);
            lit = byKey = true;
        }
        const Surface expected = FreshPicture(lit, byKey);
        ASSERT_TRUE(SameArea(Main().PicMain.Image(), 0, 0, expected, 0, 0, 768, 528))
            << "the board surface after step " << done << " (" << step << ")";
        // The score bar covers the board surface's top rows on the screen.
        const int covered = kScoreBarBottom - kBoardY;
        ASSERT_TRUE(SameArea(Main().Screen(), kBoardX, kScoreBarBottom, expected, 0, covered, 768,
                             528 - covered))
            << "the screen after step " << done << " (" << step << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HistoryWalks,
    ::testing::Values(
        HistoryWalk{"BreakUndoRedo", "p 1 10 z y z y"},
        // Level 1 is lost after four presses; undo takes the stamp off, redo puts it back.
        HistoryWalk{"ToTheLostPositionAndBack", "p 1 8 p 1 10 p 0 10 p 2 9 z y z z z z y y y y"},
        HistoryWalk{"ANewBranchAfterAnUndo", "p 1 10 z p 3 9 z y z z y"},
        HistoryWalk{"TheKeysCurrentCellThroughUndos", "p 1 10 > > z > y < z"},
        HistoryWalk{"PastBothEnds", "z y p 1 10 y y z z z y"}),
    [](const ::testing::TestParamInfo<HistoryWalk>& info) { return info.param.name; });

TEST_F(Keys, AnUndoLeavesTheRecordsFileAlone) {
    PressKey(key::kPageDown);
    PressKey(key::kPageUp);  // both save
    PressCell({1, 10});
    // Taken after the move and before the undo, so a write caused by the undo alone is what the
    // comparison would reveal.
    const std::string saved = FileBytes(RecordsFile());
    // A missing file reads as an empty string, and two empty strings would compare equal.
    ASSERT_FALSE(saved.empty());
    PressKey('Z', kCtrlKey);
    EXPECT_EQ(FileBytes(RecordsFile()), saved);
    PressKey(key::kPageDown);
    EXPECT_TRUE(FileBytes(RecordsFile()).starts_with("1,1,0,0,3,"))
        << "the undone move's play and score are kept";
}

// --- The menu's actions

struct MenuKey {
    // Becomes part of the test's name, so it must be unique and made of letters and digits only.
    const char* name;
    int keyCode;
    int shift;
    int level;  // after the key; 0 when the game has closed
    // Tells a restart from a key that does nothing: both stay on level 1, but the score is 0 after
    // a restart and still 3 otherwise.
    int score;
    bool recordsScreen;
};

class MenuKeys : public Keys, public ::testing::WithParamInterface<MenuKey> {};

TEST_P(MenuKeys, DoWhatTheirButtonsDo) {
    const MenuKey& c = GetParam();
    // Gives the level a score of 3 and one counted play, so that each key has something to keep,
    // clear or save.
    PressCell({1, 10});
    PressKey(c.keyCode, c.shift);
    if (c.level == 0) {
        EXPECT_FALSE(Main().IsOpen());
        EXPECT_TRUE(FileBytes(RecordsFile()).starts_with("1,1,0,0,3,")) << "saved on the way out";
        // The remaining fields describe a game that goes on, so they are not looked at once the
        // window has closed.
        return;
    }
    EXPECT_TRUE(Main().IsOpen());
    EXPECT_EQ(Player().CurrentLevel, c.level);
    EXPECT_EQ(State().position.Score, c.score);
    EXPECT_EQ(Main().ScoreScreen() != nullptr, c.recordsScreen);
    // Neither leaving the level nor restarting it adds a play or removes the one counted by the
    // move.
    EXPECT_EQ(Player().RecordTable[1].PlayCount, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuKeys,
    ::testing::Values(MenuKey{"PageDownNext", key::kPageDown, 0, 2, 0, false},
                      MenuKey{"PageUpPreviousWraps", key::kPageUp, 0, 500, 0, false},
                      MenuKey{"CtrlNRestarts", 'N', kCtrlKey, 1, 0, false},
                      MenuKey{"F5Restarts", key::kF1 + 4, 0, 1, 0, false},
                      MenuKey{"SRecords", 'S', 0, 1, 3, true},
                      MenuKey{"EscapeExits", key::kEscape, 0, 0, 0, false},
                      // Escape with a modifier is the desktop's.
                      MenuKey{"ShiftEscapeNothing", key::kEscape, kShiftKey, 1, 3, false},
                      MenuKey{"CtrlEscapeNothing", key::kEscape, kCtrlKey, 1, 3, false},
                      MenuKey{"AltEscapeNothing", key::kEscape, kAltKey, 1, 3, false},
                      MenuKey{"SuperEscapeNothing", key::kEscape, kSuperKey, 1, 3, false},
                      MenuKey{"CtrlQExits", 'Q', kCtrlKey, 0, 0, false},
                      MenuKey{"NAloneNothing", 'N', 0, 1, 3, false},
                      MenuKey{"ShiftSNothing", 'S', kShiftKey, 1, 3, false},
                      MenuKey{"QAloneNothing", 'Q', 0, 1, 3, false},
                      MenuKey{"AltPageDownNothing", key::kPageDown, kAltKey, 1, 3, false}),
    [](const ::testing::TestParamInfo<MenuKey>& info) { return info.param.name; });

}  // namespace
}  // namespace bm::testing_game
