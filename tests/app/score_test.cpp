// The records screen in play: opened by the スコア button over the main window, its list built
// from the records, a double click playing a level, Delete resetting a clear count, closing.
#include <gtest/gtest.h>

#include "assets/asset_store.h"
#include "game/level.h"
#include "headless_game.h"
#include "platform/input.h"
#include "platform/posix_file_ops.h"
#include "records/records_file.h"
#include "screens/frm_score.h"
#include "screens/score_lines.h"

namespace bm::testing_game {
namespace {

// The records hold the year in four digits; the list shows this stamp as 26/03/14, without the
// century.
constexpr char16_t kStamp[] = u"2026/03/14(土) 06:09:26";
// The list's rows on the records window: 17 pixels apart from y = 32.
constexpr int kListTop = 32;
constexpr int kPitchH = 17;

// Opens the records screen over a running game and sends input to that window. The inherited
// PressKey and ClickAt go to the main window, so the helpers here address Score() instead.
class ScoreScreen : public HeadlessGame {
  protected:
    // Starts the game on these records and opens the records screen.
    void OpenWith(const RecordTable& table, int bonusLevels = 0) {
        PosixFileOps files;
        // The file must be written before StartGame, which loads it. Going through SaveRecords
        // keeps the tests free of the file's format.
        ASSERT_TRUE(SaveRecords(RecordsFile(), table, bonusLevels, files));
        StartGame();
        PressMenuButton(frmMain::kRecords);
        ASSERT_NE(Main().ScoreScreen(), nullptr);
    }
    // Looked up on each call, so it gives the new window after a close and reopen. It may be
    // called only while the screen is open.
    frmScore& Score() { return *Main().ScoreScreen(); }
    UCList& List() { return Score().UCList1; }

    // Puts `line` in row `row` of the list's view, as the scroll bar does.
    void Scroll(int line, int row) {
        List().VSc.SetValue(line - row + 1);
        ASSERT_EQ(List().StartLine(), line - row);
    }
    // Aims at the middle of a row 17 pixels tall: row 0 gives y = 40 and row 6 gives y = 142.
    Point RowPixel(int row) { return {100, kListTop + kPitchH * row + 8}; }
    void ClickScore(Point at) {
        backend.MovePointer(Score(), at.x, at.y);
        backend.ClickAt(Score(), at.x, at.y);
        system.Pump();
    }
    // Both clicks go out at one spot before the single Pump, with nothing handled between them.
    void DoubleClickScore(Point at) {
        backend.MovePointer(Score(), at.x, at.y);
        backend.ClickAt(Score(), at.x, at.y);
        backend.ClickAt(Score(), at.x, at.y);
        system.Pump();
    }
    void PressScoreKey(int keyCode) {
        backend.PressKey(Score(), keyCode);
        backend.ReleaseKey(Score(), keyCode);
        system.Pump();
    }
};

// Levels 7 and 12 have full records with different figures, level 30 has plays but no clear, and
// the remaining levels stay as never played.
RecordTable SomeRecords() {
    RecordTable table;
    table[7] = {.ClearCount = 3,
                .BestScore = 845,
                .BestScoreTime = kStamp,
                .LastPlayTime = kStamp,
                .PlayCount = 12};
    table[12] = {.ClearCount = 2,
                 .BestScore = 57,
                 .BestScoreTime = kStamp,
                 .LastPlayTime = kStamp,
                 .PlayCount = 5};
    table[30].PlayCount = 1234567;
    return table;
}

// The lines are the heading plus one for each playable level.
struct ListCase {
    int bonusLevels;
    int lines;
};

class ScoreScreenRange : public ScoreScreen, public testing::WithParamInterface<ListCase> {};

TEST_P(ScoreScreenRange, ListsTheHeadingAndEveryPlayableLevel) {
    RecordTable table = SomeRecords();
    if (GetParam().bonusLevels > 0) {
        // A bonus count goes with a table in which the regular levels are all cleared, so the
        // saved file is consistent.
        for (int level = 1; level <= kRegularLevels; ++level) table[level].ClearCount = 1;
    }
    OpenWith(table, GetParam().bonusLevels);
    ASSERT_EQ(Player().BonusLevelCount, GetParam().bonusLevels);
    ASSERT_EQ(List().lstCount, GetParam().lines);
    EXPECT_EQ(List().GetListALL(1), ScoreHeading(Language::Japanese));
    for (int level : {1, 7, 12, 30, 500, GetParam().lines - 1}) {
        EXPECT_EQ(List().GetListALL(level + 1),
                  ScoreLine(level, Player().RecordTable[level], Language::Japanese))
            << level;
    }
    EXPECT_EQ(List().lstIndex, 1) << "a fresh screen frames the heading";
}

INSTANTIATE_TEST_SUITE_P(Bonus, ScoreScreenRange,
                         testing::Values(ListCase{0, 501}, ListCase{kBonusLevels, 1000}));

// The fonts load on a thread of their own while the pointer rests on the スコア button, so the
// screen's first opening finds them ready; pointing anywhere else loads nothing.
TEST_F(ScoreScreen, PointingAtTheRecordsButtonStartsLoadingTheFonts) {
    StartGame();
    // The buttons are 55 pixels wide from x = 522, so adding 27 aims at the middle of one, and y =
    // 12 lies within their height of 3 to 20.
    const struct {
        const char* where;
        Point at;
        bool prepares;
    } cases[] = {
        {"the board", {400, 300}, false},
        {"the restart button", {522 + 55 * frmMain::kRestart + 27, 12}, false},
        {"the records button", {522 + 55 * frmMain::kRecords + 27, 12}, true},
    };
    for (const auto& c : cases) {
        // From an empty part of the board, which no button holds the pointer for.
        MoveTo(400, 100);
        // Counted after the pointer has reached the empty spot, so only the move to the case's own
        // point can raise the number.
        const int before = fonts.Preparations();
        MoveTo(c.at.x, c.at.y);
        EXPECT_EQ(fonts.Preparations() > before, c.prepares) << c.where;
    }
    EXPECT_EQ(Main().ScoreScreen(), nullptr) << "pointing opens nothing";
}

TEST_F(ScoreScreen, LinesReadFromTheRecordsFile) {
    OpenWith(SomeRecords());
    EXPECT_EQ(List().GetListALL(2), u"   1     0     0     0        ") << "never played";
    EXPECT_EQ(List().GetListALL(8), u"   7    12     3   845 26/03/14(土) 06:09:26");
    // The plays column is six characters wide, so 1234567 shows its last six digits, directly
    // after the level number 30.
    EXPECT_EQ(List().GetListALL(31), u"  30234567     0     0        ") << "seven-digit plays";
}

TEST_F(ScoreScreen, OpensOverTheMainWindowWithItsTitleAndCloseButton) {
    OpenWith({});
    frmScore& score = Score();
    EXPECT_EQ(score.Left(), Main().Left());
    EXPECT_EQ(score.Top(), Main().Top());
    EXPECT_EQ(score.Width(), 400);
    EXPECT_EQ(score.Height(), 600);
    EXPECT_FALSE(score.ShowInTaskbar());
    // The last window in the list is the frontmost one.
    EXPECT_EQ(system.OpenWindows().back(), &score) << "in front of the main window";
    EXPECT_EQ(score.Owner(), &Main()) << "a dialog of the main window";
    EXPECT_EQ(score.Caption(), u"Brindlemoss – スコア");
    // The running game is in Japanese, so an English screen is built by hand. It is never shown
    // and its callbacks do nothing, as only the caption is read.
    frmScore english(
        system, Player(), referencePictures.PicEnd(), Main(), Language::English, [] {}, [] {});
    EXPECT_EQ(english.Caption(), u"Brindlemoss – Scores");
    const Rect list = score.UCList1.Bounds();
    // Leaves a margin of 8 pixels at the left, right and bottom of the 400 by 600 window: 8 + 384
    // + 8 and 32 + 560 + 8.
    EXPECT_EQ(list, (Rect{8, 32, 384, 560}));

    const Surface title = LoadAssetPicture("title_score.png");
    // The title picture is compared over 342 pixels, since the close button covers x = 342 to 396
    // from there on.
    EXPECT_TRUE(SameArea(score.Screen(), 0, 0, title, 0, 0, 342, 24)) << "left of the button";
    EXPECT_TRUE(SameArea(score.Screen(), 342, 3, referencePictures.PicEnd(), 275, 0, 55, 18))
        << "the 閉じる picture";
    // Both pixels lie in the margin outside the list, near opposite corners of it.
    EXPECT_EQ(score.Screen().Pixel(4, 30), frmScore::kBackground);
    EXPECT_EQ(score.Screen().Pixel(396, 596), frmScore::kBackground);
}

TEST_F(ScoreScreen, ASecondPressBringsTheOpenScreenForwardAndRebuildsIt) {
    OpenWith(SomeRecords());
    frmScore* first = &Score();
    Scroll(40, 3);
    // Changed in memory while the screen is open, so the new figure can appear only if the second
    // press rebuilds the lines.
    Player().RecordTable[40].PlayCount = 9;
    // Puts the records window behind, or the check that the press raises it would prove nothing.
    Main().BringToFront();
    ASSERT_EQ(system.OpenWindows().back(), &Main());
    PressMenuButton(frmMain::kRecords);
    EXPECT_EQ(&Score(), first) << "never a second records window";
    EXPECT_EQ(system.OpenWindows().size(), 2u);
    EXPECT_EQ(system.OpenWindows().back(), first) << "brought to the front";
    EXPECT_EQ(List().GetListALL(41), ScoreLine(40, Player().RecordTable[40], Language::Japanese));
    // Scroll(40, 3) had set the start line to 40 - 3 = 37.
    EXPECT_EQ(List().StartLine(), 37) << "the rebuild keeps the scroll position";
}

// A double click on a level's line, or Return on the selected one, plays that level.
struct PlayCase {
    const char* name;
    bool doubleClick;  // else a click, then Return
};

class ScorePlay : public ScoreScreen, public testing::WithParamInterface<PlayCase> {};

TEST_P(ScorePlay, PlaysTheLevelAndTheScreenStaysOpen) {
    OpenWith({});
    Scroll(251, 6);
    if (GetParam().doubleClick) {
        DoubleClickScore(RowPixel(6));
    } else {
        ClickScore(RowPixel(6));
        ASSERT_EQ(Player().CurrentLevel, 1) << "a click alone plays nothing";
        PressScoreKey(key::kReturn);
    }

    EXPECT_EQ(Player().CurrentLevel, 250);
    // Level 250 is built a second time here, apart from the window, as the board to compare with.
    GameSnapshot reference;
    reference.progress.CurrentLevel = 250;
    BuildLevel(reference.game, reference.progress);
    EXPECT_EQ(State().position.Board, reference.game.position.Board);
    // The score bar lies over the top of the board, so the comparison starts at its lower edge and
    // skips the same number of rows in the reference picture.
    EXPECT_TRUE(SameArea(Main().Screen(), kBoardX, kScoreBarBottom, BoardPicture(State()), 0,
                         kScoreBarBottom - kBoardY, 768, 528 - (kScoreBarBottom - kBoardY)))
        << "the main window shows level 250";
    ASSERT_NE(Main().ScoreScreen(), nullptr);
    EXPECT_EQ(List().lstIndex, 251);
}

INSTANTIATE_TEST_SUITE_P(Ways, ScorePlay,
                         testing::Values(PlayCase{"DoubleClick", true}, PlayCase{"Return", false}),
                         [](const testing::TestParamInfo<PlayCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ScoreScreen, DoubleClickOnTheHeadingPlaysNothing) {
    OpenWith({});
    const Board before = State().position.Board;
    DoubleClickScore(RowPixel(0));
    EXPECT_EQ(List().lstIndex, 1);
    EXPECT_EQ(Player().CurrentLevel, 1);
    EXPECT_EQ(State().position.Board, before);
}

TEST_F(ScoreScreen, DeleteAnsweredYesResetsOnlyTheClearCount) {
    OpenWith(SomeRecords());
    Scroll(13, 4);
    ClickScore(RowPixel(4));
    ASSERT_EQ(List().lstIndex, 13);
    const LevelRecord before = Player().RecordTable[12];
    // Queued before the key, because the question is asked and answered while the key is being
    // handled.
    backend.answers.push_back(true);
    PressScoreKey(key::kDelete);

    ASSERT_EQ(backend.questions.size(), 1u);
    EXPECT_EQ(backend.questions[0].title, u"クリアデータの削除");
    EXPECT_EQ(backend.questions[0].text, u"クリアデータを削除しますか?");
    EXPECT_EQ(backend.questions[0].icon, MessageIcon::Information);
    // Copies the whole record and changes one field, so a reset that touched the score, the times
    // or the plays would be noticed.
    LevelRecord expected = before;
    expected.ClearCount = 0;
    EXPECT_EQ(Player().RecordTable[12], expected);
    // The answer Yes also makes the selected level the one in play; before it, level 1 was.
    EXPECT_EQ(Player().CurrentLevel, 12);
    GameSnapshot reference;
    reference.progress.CurrentLevel = 12;
    BuildLevel(reference.game, reference.progress);
    EXPECT_EQ(State().position.Board, reference.game.position.Board)
        << "the main window plays the level now";
    EXPECT_EQ(List().GetListALL(13), ScoreLine(12, expected, Language::Japanese));
    EXPECT_EQ(List().lstIndex, 13) << "the frame stays on level 12";
    EXPECT_EQ(List().StartLine(), 9) << "the view stays where it was";
    PressScoreKey(key::kDown);
    EXPECT_EQ(List().StartLine(), 10) << "and scrolls on from there";
    EXPECT_EQ(List().lstIndex, 14);
    EXPECT_EQ(Player().RecordTable[7], SomeRecords()[7]);
}

TEST_F(ScoreScreen, DeleteOnTheLevelInPlayKeepsItsBoard) {
    StartGame();
    PressCell({1, 10});  // the two 3s of level 1's bottom row
    const GameSnapshot before = Snapshot();
    // A rebuilt level starts with a score of 0, so the comparison below has meaning only with
    // points already made.
    ASSERT_GT(before.game.position.Score, 0);
    // Set directly in the running game, to give the reset something to clear without finishing the
    // level.
    Player().RecordTable[1].ClearCount = 4;
    PressMenuButton(frmMain::kRecords);
    ClickScore(RowPixel(1));
    backend.answers.push_back(true);
    PressScoreKey(key::kDelete);
    EXPECT_EQ(Player().RecordTable[1].ClearCount, 0);
    EXPECT_EQ(State().position.Board, before.game.position.Board);
    EXPECT_EQ(State().position.Score, before.game.position.Score);
}

// A level chosen on the screen is a change of level: the records are saved, as after the menu's
// previous and next, so the move made on the level left is kept. A clear count reset is saved
// at once too, also for the level in play.
struct ChoiceCase {
    const char* name;
    bool doubleClick;  // else Delete answered Yes
    int level;         // chosen on the list, in row `row`
    int row;
};

class ScoreChoice : public ScoreScreen, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(ScoreChoice, SavesTheRecordsAtOnce) {
    const ChoiceCase& c = GetParam();
    StartGame();
    PressCell({1, 10});  // the two 3s of level 1's bottom row
    // Exists only in memory so far, so the file can show a clear count of 2 later only if choosing
    // the level saved the records.
    Player().RecordTable[c.level].ClearCount = 2;
    ASSERT_FALSE(std::filesystem::exists(RecordsFile())) << "a move alone does not save";
    PressMenuButton(frmMain::kRecords);
    // Gives a start line of 13 - 4 = 9 for level 12 and of 2 - 1 = 1 for level 1.
    Scroll(c.level + 1, c.row);
    if (c.doubleClick) {
        DoubleClickScore(RowPixel(c.row));
    } else {
        ClickScore(RowPixel(c.row));
        backend.answers.push_back(true);
        PressScoreKey(key::kDelete);
    }
    ASSERT_EQ(Player().CurrentLevel, c.level);

    // Loaded into a table of its own, so the checks see what is on the disk and not the game's
    // memory.
    RecordTable saved;
    PosixFileOps files;
    LoadRecords(RecordsFile(), saved, files);
    EXPECT_EQ(saved[1], Player().RecordTable[1]) << "the move on level 1 was saved";
    EXPECT_EQ(saved[1].PlayCount, 1);
    // A double click only plays the level and keeps its 2 clears; the answered Delete must be
    // saved as 0.
    EXPECT_EQ(saved[c.level].ClearCount, c.doubleClick ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ScoreChoice,
    testing::Values(ChoiceCase{"DoubleClick", true, 12, 4},
                    ChoiceCase{"DeleteAnsweredYes", false, 12, 4},
                    ChoiceCase{"DeleteAnsweredYesOnTheLevelInPlay", false, 1, 1}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

// Delete asks about the framed line: with the selection scrolled out of view it first scrolls it
// back, with its frame, before the question shows.
struct OutOfViewCase {
    const char* name;
    int selectedLevel;  // clicked in row 2 of the view scrolled to show it
    int scrollTo;       // then the bar puts this level's line at the top
    int startLineAsked;
};

class ScoreDeleteOutOfView : public ScoreScreen,
                             public testing::WithParamInterface<OutOfViewCase> {};

TEST_P(ScoreDeleteOutOfView, ScrollsTheSelectedLineIntoViewBeforeAsking) {
    const OutOfViewCase& c = GetParam();
    RecordTable table = SomeRecords();
    // The selected level and the one at the top of the view get different clear counts, 5 and 6,
    // so a reset that hit the wrong line would show in the last two checks.
    table[c.selectedLevel].ClearCount = 5;
    table[c.scrollTo].ClearCount = 6;
    OpenWith(table);
    Scroll(c.selectedLevel + 1, 2);
    ClickScore(RowPixel(2));
    ASSERT_EQ(List().lstIndex, c.selectedLevel + 1);
    Scroll(c.scrollTo + 1, 0);
    EXPECT_FALSE(List().ShpWaku.Visible()) << "no frame marks another level";

    int startLine = 0;
    bool frameShown = false;
    int frameTop = 0;
    // The list is sampled while the question is up, because the state after the answer would not
    // tell whether the scroll came before the asking.
    backend.onQuestion = [&](const HeadlessBackend::Question&) {
        startLine = List().StartLine();
        frameShown = List().ShpWaku.Visible();
        frameTop = List().ShpWaku.Top();
    };
    backend.answers.push_back(true);
    PressScoreKey(key::kDelete);

    EXPECT_EQ(startLine, c.startLineAsked);
    EXPECT_TRUE(frameShown);
    // Rows are 17 pixels apart from an offset of 8. The case Below gives (3 - 3) * 17 + 8 = 8, and
    // Above gives 31 * 17 + 8 = 535.
    EXPECT_EQ(frameTop, (c.selectedLevel + 1 - c.startLineAsked) * kPitchH + 8);
    EXPECT_EQ(Player().RecordTable[c.selectedLevel].ClearCount, 0);
    EXPECT_EQ(Player().RecordTable[c.scrollTo].ClearCount, 6);
}

// 501 lines, rows 0 to 31 whole on the list.
INSTANTIATE_TEST_SUITE_P(Scrolled, ScoreDeleteOutOfView,
                         testing::Values(OutOfViewCase{"Below", 2, 231, 3},
                                         OutOfViewCase{"Above", 300, 100, 301 - 31}),
                         [](const testing::TestParamInfo<OutOfViewCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ScoreScreen, DeleteAnsweredNoOrOnTheHeadingChangesNothing) {
    OpenWith(SomeRecords());
    ClickScore(RowPixel(12));     // level 12
    PressScoreKey(key::kDelete);  // no answer queued: No
    ClickScore(RowPixel(0));
    // A Yes is waiting this time, so it is the heading, and not the answer, that must keep the
    // records unchanged.
    backend.answers.push_back(true);
    PressScoreKey(key::kDelete);

    EXPECT_EQ(backend.questions.size(), 2u) << "the heading is asked about all the same";
    EXPECT_EQ(Player().RecordTable, SomeRecords());
    EXPECT_EQ(Player().CurrentLevel, 1);
}

TEST_F(ScoreScreen, AResetBelowLevel501KeepsTheBonusLevelsForTheRun) {
    RecordTable table;
    // All regular levels start out cleared, so the reset of level 2 below is the one gap in them.
    for (int level = 1; level <= kRegularLevels; ++level) table[level].ClearCount = 1;
    OpenWith(table, kBonusLevels);
    ClickScore(RowPixel(2));  // level 2
    backend.answers.push_back(true);
    PressScoreKey(key::kDelete);
    EXPECT_EQ(Player().RecordTable[2].ClearCount, 0);
    EXPECT_EQ(Player().BonusLevelCount, kBonusLevels);
    // The heading and 999 levels are still listed after the reset.
    EXPECT_EQ(List().lstCount, 1000);
}

enum class CloseWay { EscapeKey, CloseButton, WindowManager };

struct CloseCase {
    const char* name;
    CloseWay way;
};

class ScoreClosing : public ScoreScreen, public testing::WithParamInterface<CloseCase> {};

TEST_P(ScoreClosing, ClosesTheScreenAndLeavesTheGameRunning) {
    OpenWith({});
    // Scrolled, a line framed and the main window moved: none of it may show at the next opening.
    Scroll(40, 3);
    ClickScore(RowPixel(5));
    ASSERT_NE(List().lstIndex, 1);
    switch (GetParam().way) {
        case CloseWay::EscapeKey:
            PressScoreKey(key::kEscape);
            break;
        case CloseWay::CloseButton:
            // The close button starts at x = 342, and 27 more pixels reach its middle.
            ClickScore({342 + 27, 12});
            break;
        case CloseWay::WindowManager:
            backend.RequestClose(Score());
            system.Pump();
            break;
    }
    EXPECT_EQ(Main().ScoreScreen(), nullptr);
    EXPECT_TRUE(Main().IsOpen());
    // Moved while the records screen is closed, so the next opening must take its position from
    // where the main window stands now.
    Main().Move(Main().Left() + 20, Main().Top() + 10, Main().Width(), Main().Height());
    // Changed between the two openings; the last check finds it only if the list is built anew.
    Player().RecordTable[3].PlayCount = 4;

    // The next opening shows the screen as a newly loaded one, with the frame on the heading.
    PressMenuButton(frmMain::kRecords);
    ASSERT_NE(Main().ScoreScreen(), nullptr);
    EXPECT_EQ(List().lstIndex, 1);
    // Focus on the list lets the keys work at once, without a click first.
    EXPECT_EQ(Score().Focused(), &List());
    // A second screen, built by hand with the same arguments and the same records, is the model
    // for the reopened one. It has to be filled with ReWriteScore and shown before its position
    // and picture can be compared.
    frmScore fresh(
        system, Player(), referencePictures.PicEnd(), Main(), Language::Japanese, [] {}, [] {});
    fresh.ReWriteScore();
    fresh.Show();
    EXPECT_EQ(List().StartLine(), fresh.UCList1.StartLine());
    EXPECT_EQ(Score().Left(), fresh.Left());
    EXPECT_EQ(Score().Top(), fresh.Top());
    EXPECT_TRUE(SameArea(Score().Screen(), 0, 0, fresh.Screen(), 0, 0, 400, 600));
    EXPECT_EQ(List().GetListALL(4), ScoreLine(3, Player().RecordTable[3], Language::Japanese))
        << "figures of now";
}

INSTANTIATE_TEST_SUITE_P(Ways, ScoreClosing,
                         testing::Values(CloseCase{"EscapeKey", CloseWay::EscapeKey},
                                         CloseCase{"CloseButton", CloseWay::CloseButton},
                                         CloseCase{"WindowManager", CloseWay::WindowManager}),
                         [](const testing::TestParamInfo<CloseCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ScoreScreen, TheTitleStripDragsTheScreen) {
    OpenWith({});
    const Point start{Score().Left(), Score().Top()};
    backend.MovePointer(Score(), 100, 12);
    backend.PressButton(Score(), 100, 12);
    // Moves the pointer by 130 - 100 = 30 across and 52 - 12 = 40 down, which is how far the
    // window must have travelled. The press at y = 12 lies within the title strip, 24 pixels high.
    backend.MovePointer(Score(), 130, 52);
    backend.ReleaseButton(Score(), 130, 52);
    system.Pump();
    // The whole gesture must start exactly one window drag.
    EXPECT_EQ(backend.DragWindowCalls(), 1);
    EXPECT_EQ(Score().Left(), start.x + 30);
    EXPECT_EQ(Score().Top(), start.y + 40);
}

TEST_F(ScoreScreen, LeavingTheGameClosesTheScreenToo) {
    OpenWith({});
    PressKey(key::kEscape);  // on the main window
    EXPECT_FALSE(Main().IsOpen());
    EXPECT_TRUE(system.OpenWindows().empty()) << "the program ends with its last window";
}

}  // namespace
}  // namespace bm::testing_game
