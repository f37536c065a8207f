// The flow around the board: the menu actions, leaving the game and the ending after the last
// uncleared level.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <span>

#include "game/level.h"
#include "game/score_bar.h"
#include "headless_game.h"
#include "platform/input.h"
#include "press_search.h"
#include "records/records_file.h"
#include "records/time_stamp.h"
#include "screens/ending_palette.h"
#include "screens/frm_version.h"
#include "util/cp932.h"

namespace bm::testing_game {
namespace {

// Splits the file at CR LF and drops the separators: "a\r\nb\r\n" is cut at 1 and 4, start ends on
// 6, the size, and two lines come back. Binary mode keeps the CR bytes visible. A missing or empty
// file gives an empty vector without a failure, so a caller that indexes a line has to know that
// one is there.
std::vector<std::string> FileLines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(bytes.substr(start, end - start));
    }
    EXPECT_EQ(start, bytes.size()) << "the last line ends with CR LF";
    return lines;
}

// --- Menu actions 1 to 3

struct MenuCase {
    int level;
    int bonus;  // BonusLevelCount
    // One of frmMain's button numbers; it is also the index into the action names below.
    int button;
    int expected;  // the level after the action
};

// Builds names such as PreviousFrom1Bonus0. The button number indexes kActions, so the array has
// to follow the numbering of frmMain's constants. The bonus count is part of the name because
// level 1 with Previous occurs with 0 and with 499, and test names within a suite must differ.
std::string MenuCaseName(const ::testing::TestParamInfo<MenuCase>& info) {
    static const char* const kActions[] = {"Records", "Previous", "Restart", "Next", "Exit"};
    const MenuCase& c = info.param;
    return std::string(kActions[c.button]) + "From" + std::to_string(c.level) + "Bonus" +
           std::to_string(c.bonus);
}

class MenuActions : public HeadlessGame, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuActions, ChangeOrRebuildTheLevelWithinTheOpenRange) {
    const MenuCase& c = GetParam();
    StartGame();
    // The fields are set behind the game's back: the board on show is still level 1 until the
    // button is pressed. Even the Restart case therefore has to build level 250 from CurrentLevel
    // and cannot pass by leaving the old board alone.
    Player().BonusLevelCount = c.bonus;
    Player().CurrentLevel = c.level;
    PressMenuButton(c.button);

    ASSERT_EQ(Player().CurrentLevel, c.expected);
    // The expected board comes from building the expected level in a separate snapshot, so the
    // comparison depends neither on the window nor on the level shown before.
    GameSnapshot reference;
    reference.progress.BonusLevelCount = c.bonus;
    reference.progress.CurrentLevel = c.expected;
    BuildLevel(reference.game, reference.progress);
    EXPECT_EQ(State().position.Board, reference.game.position.Board);
    EXPECT_EQ(State().position.BlockSet, reference.game.position.BlockSet);
    EXPECT_EQ(State().position.Score, 0);
    Surface bar(800, 48);
    DrawScoreBar(bar, referenceFont, Player(), State().position, Language::Japanese);
    EXPECT_TRUE(SameArea(Main().Screen(), 0, 24, bar, 0, 0, 800, 48)) << "the score bar follows";
}

// The last open level is 500 plus the bonus count. With 0 the range ends at 500, so Next from 500
// gives 1; with 499 it ends at 999, so Next from 500 goes on to 501 and only 999 wraps.
INSTANTIATE_TEST_SUITE_P(
    Wrap, MenuActions,
    ::testing::Values(
        MenuCase{.level = 1, .bonus = 0, .button = frmMain::kPrevious, .expected = 500},
        MenuCase{.level = 500, .bonus = 0, .button = frmMain::kNext, .expected = 1},
        MenuCase{.level = 1, .bonus = 499, .button = frmMain::kPrevious, .expected = 999},
        MenuCase{.level = 999, .bonus = 499, .button = frmMain::kNext, .expected = 1},
        MenuCase{.level = 500, .bonus = 499, .button = frmMain::kNext, .expected = 501},
        MenuCase{.level = 250, .bonus = 0, .button = frmMain::kPrevious, .expected = 249},
        MenuCase{.level = 250, .bonus = 0, .button = frmMain::kNext, .expected = 251},
        MenuCase{.level = 250, .bonus = 0, .button = frmMain::kRestart, .expected = 250}),
    MenuCaseName);

// An attempt is counted at the first break on a freshly built board, not when the board is built.
// The count is 1 after the first move, stays 1 through the restart and becomes 2 with the next
// break.
TEST_F(HeadlessGame, RestartAfterAMoveRebuildsTheLevelAndCountsNoNewAttempt) {
    StartGame();
    const GameSnapshot built = Snapshot();
    PressCell({1, 10});
    PressMenuButton(frmMain::kRestart);
    EXPECT_EQ(State().position.Board, built.game.position.Board);
    EXPECT_EQ(State().position.Score, 0);
    EXPECT_EQ(State().position.BlocksLeft, 20);
    EXPECT_EQ(Player().RecordTable[1].PlayCount, 1);
    PressCell({1, 10});
    EXPECT_EQ(Player().RecordTable[1].PlayCount, 2)
        << "the second attempt counts at its first break";
}

// --- Leaving the game

// CloseRequest: SIGTERM. MainWindowClosed: the window manager's close button, or another program
// destroyed the window.
enum class ExitPath { EscapeKey, ExitButton, CloseRequest, MainWindowClosed };

// The enum value is the array index, so a new ExitPath needs its name at the same position here.
std::string ExitPathName(const ::testing::TestParamInfo<ExitPath>& info) {
    static const char* const kPaths[] = {"EscapeKey", "ExitButton", "CloseRequest",
                                         "MainWindowClosed"};
    return kPaths[static_cast<int>(info.param)];
}

class Leaving : public HeadlessGame, public ::testing::WithParamInterface<ExitPath> {
  protected:
    // Queues the leaving input and runs the game on it at once. Tests that need more input behind
    // the exit call QueueLeave and pump themselves.
    void Leave() {
        QueueLeave();
        system.Pump();
    }
    // The input that leaves, not delivered yet.
    void QueueLeave() {
        // Each case returns its last backend call, which ends the function without a break.
        switch (GetParam()) {
            case ExitPath::EscapeKey:
                backend.PressKey(Main(), key::kEscape);
                return backend.ReleaseKey(Main(), key::kEscape);
            case ExitPath::ExitButton: {
                // The buttons step by 55 pixels from x = 522. Adding 27 puts the click near the
                // middle of the step instead of on its edge.
                const Point button{522 + 55 * frmMain::kExit + 27, 12};
                backend.MovePointer(Main(), button.x, button.y);
                return backend.ClickAt(Main(), button.x, button.y);
            }
            case ExitPath::CloseRequest:
                return backend.RequestQuit();
            case ExitPath::MainWindowClosed:
                return backend.RequestClose(Main());
        }
    }
};

// The exit lets the input still waiting run first: a click queued behind it is a move, and the
// records written hold it.
TEST_P(Leaving, InputQueuedBehindTheExitIsHandledBeforeTheRecordsAreWritten) {
    // The click is queued before anything is pumped, so at that moment the window is still open
    // and the board still stands as built. One Pump then delivers the exit and the click in that
    // order.
    StartGame();
    QueueLeave();
    const Point at = WindowPixel({1, 10});  // the two 3s
    backend.MovePointer(Main(), at.x, at.y);
    backend.ClickAt(Main(), at.x, at.y);
    system.Pump();

    EXPECT_FALSE(Main().IsOpen());
    EXPECT_EQ(GameProgram().Run(), 0);
    // Must stop the test when the file is missing, because the next check indexes the first line.
    ASSERT_TRUE(std::filesystem::exists(RecordsFile()));
    // The fields tested are level 1, one play and, in fifth place, the score 3 that breaking the
    // two 3s gives. Had the queued click been dropped, neither the play nor the score would be
    // there.
    EXPECT_TRUE(FileLines(RecordsFile())[0].starts_with("1,1,0,0,3,"))
        << FileLines(RecordsFile())[0];
}

// A close request (SIGTERM, the window manager's close) while the game asks whether to try the
// failed save again means "leave now": the answer is No, the game ends with status 1 and the
// file it could not replace stays; the question never comes back.
struct CloseDuringQuestion {
    const char* name;
    int sigterms;        // close requests for the program
    bool windowManager;  // and the window manager's close of the main window
};

class SaveQuestion : public HeadlessGame,
                     public ::testing::WithParamInterface<CloseDuringQuestion> {};

// The question opens inside the PressKey call that starts the exit, so the failing path, the box
// mode and the idle handler all have to be in place before that key. The handler then acts while
// the question is waiting.
TEST_P(SaveQuestion, ACloseRequestMeanwhileAnswersNoAndEnds) {
    StartGame();
    // A directory at the records path makes the save fail, which is what brings up the question.
    std::filesystem::create_directory(RecordsFile());
    // The question then waits for input as a window of its own, so the idle handler runs while it
    // is open.
    backend.askInBoxes = true;
    int idles = 0;
    backend.onIdle = [&] {
        ++idles;
        // A question that stays, or comes back, is answered by hand to end the test.
        if (idles > 1) return backend.PressKey(*system.OpenWindows().back(), key::kEscape);
        // In the TwoSigterms case both requests are sent during the same idle. The second one must
        // neither bring the question back nor cause another wait, so idles still ends at 1.
        for (int i = 0; i < GetParam().sigterms; ++i) backend.RequestQuit();
        if (GetParam().windowManager) backend.RequestClose(Main());
    };
    ::testing::internal::CaptureStderr();
    PressKey(key::kEscape);
    ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(idles, 1) << "the question waited after the close request, or came back";
    EXPECT_EQ(backend.questions.size(), 1u);
    EXPECT_FALSE(Main().IsOpen());
    EXPECT_EQ(Main().ExitStatus(), 1);
    EXPECT_EQ(GameProgram().Run(), 1);
    // The directory is still there, so the failed save removed nothing to make room for itself.
    EXPECT_TRUE(std::filesystem::is_directory(RecordsFile()));
}

INSTANTIATE_TEST_SUITE_P(Requests, SaveQuestion,
                         ::testing::Values(CloseDuringQuestion{"Sigterm", 1, false},
                                           CloseDuringQuestion{"TwoSigterms", 2, false},
                                           CloseDuringQuestion{"WindowManagerClose", 0, true}),
                         [](const ::testing::TestParamInfo<CloseDuringQuestion>& info) {
                             return std::string(info.param.name);
                         });

// With no bonus levels open the file holds one line for each of the 500 regular levels, played or
// not.
TEST_P(Leaving, SavesTheRecordsAndEndsTheProgram) {
    StartGame();
    PressCell({1, 10});  // the two 3s
    Leave();

    EXPECT_FALSE(Main().IsOpen());
    EXPECT_EQ(GameProgram().Run(), 0) << "nothing is left to run";
    const std::vector<std::string> lines = FileLines(RecordsFile());
    ASSERT_EQ(lines.size(), 500u);
    // The records file is CP932, so the expected stamp is converted before it is compared with the
    // raw bytes.
    const std::string stamp = ToCp932(TimeStamp(kNow));
    EXPECT_EQ(lines[0], "1,1,0,0,3," + stamp + "," + stamp) << "one play, best score 3";
    for (int level = 2; level <= 500; ++level) {
        // Level n is on line index n - 1. The comma belongs to the test: without it "5" would also
        // accept a line that starts with 50.
        EXPECT_TRUE(lines[level - 1].starts_with(std::to_string(level) + ",")) << level;
    }
}

// No answer is queued in the backend, and the question then counts as answered No. The failure
// shows in three places: the question's text, the exit status and a message on stderr.
TEST_P(Leaving, RecordsThatCannotBeWrittenAskAndGiveExitStatus1OnNo) {
    StartGame();
    // A folder where the file should be, made after the start: nothing can be renamed over it.
    std::filesystem::create_directory(RecordsFile());
    ::testing::internal::CaptureStderr();
    Leave();
    const std::string complaint = ::testing::internal::GetCapturedStderr();

    ASSERT_EQ(backend.questions.size(), 1u);
    const std::u16string& question = backend.questions[0].text;
    EXPECT_TRUE(question.starts_with(u"記録を保存できませんでした。(")) << ToUtf8(question);
    EXPECT_TRUE(question.ends_with(u") もう一度試しますか?")) << ToUtf8(question);
    // The two checks above would also pass with empty parentheses. Being longer than that bare
    // text proves that something stands between them.
    EXPECT_GT(question.size(),
              std::u16string_view(u"記録を保存できませんでした。() もう一度試しますか?").size())
        << "the reason is named";
    EXPECT_FALSE(Main().IsOpen());
    EXPECT_EQ(Main().ExitStatus(), 1);
    EXPECT_EQ(GameProgram().Run(), 1);
    EXPECT_NE(complaint.find("records"), std::string::npos) << complaint;
}

TEST_P(Leaving, AFailedSaveIsTriedAgainOnYes) {
    StartGame();
    PressCell({1, 10});
    std::filesystem::create_directory(RecordsFile());
    // A single Yes is queued. The retry has to succeed at once, which the count of one question
    // confirms below.
    backend.answers = {true};
    // The player makes room before answering.
    backend.onQuestion = [&](const HeadlessBackend::Question&) {
        // Runs while the question is up and before its answer takes effect, so the path is free
        // when the save is tried again.
        std::filesystem::remove(RecordsFile());
    };
    ::testing::internal::CaptureStderr();
    Leave();
    ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(backend.questions.size(), 1u);
    EXPECT_FALSE(Main().IsOpen());
    EXPECT_EQ(Main().ExitStatus(), 0);
    EXPECT_TRUE(FileLines(RecordsFile())[0].starts_with("1,1,0,0,3,"));
}

// Every test of Leaving runs once per path, so the four ways out are held to the same saving,
// asking and exit status.
INSTANTIATE_TEST_SUITE_P(Paths, Leaving,
                         ::testing::Values(ExitPath::EscapeKey, ExitPath::ExitButton,
                                           ExitPath::CloseRequest, ExitPath::MainWindowClosed),
                         ExitPathName);

// --- The ending

// How the player closes the ending: a click, or a key (Escape too, which must not leave the game).
struct EndingCloser {
    const char* name;
    int keyCode;  // 0 for a click
};

class EndingInPlay : public HeadlessGame, public ::testing::WithParamInterface<EndingCloser> {};

// The ending runs its own wait inside the last press of play(), so play() comes back only after
// the idle handler has closed the ending. The checks inside the handler see the state during the
// ending, those after play() the state once it has closed.
TEST_P(EndingInPlay, ClearingTheLastUnclearedLevelShowsTheEndingOnce) {
    StartGame();
    // Counting levels 2 and up as cleared leaves level 1 as the last uncleared one. It has to come
    // before the snapshot, so that the search starts from the same records as the game.
    for (int level = 2; level <= kRegularLevels; ++level)
        Player().RecordTable[level].ClearCount = 1;
    // The search works on a snapshot, so the live board is untouched and the presses found still
    // have to be played.
    const auto presses = SearchPresses(Snapshot(), ClearsBoard, 12);
    ASSERT_TRUE(presses);

    int endings = 0;
    backend.onIdle = [&] {
        auto* ending = dynamic_cast<frmVersion*>(Main().EndingScreen());
        // A fatal check in a lambda leaves only the lambda, not the test; here it keeps the null
        // pointer from being used below.
        ASSERT_NE(ending, nullptr) << "the game waits for input outside the ending";
        ++endings;
        EXPECT_EQ(ending->Left(), Main().Left());
        EXPECT_EQ(ending->Top(), Main().Top());
        EXPECT_EQ(ending->Width(), 800);
        EXPECT_EQ(ending->Height(), 600);
        // It comes after the celebration and before the next level.
        EXPECT_EQ(Player().CurrentLevel, 1);
        // The bonus levels are not open yet while the ending shows; the count changes only when it
        // is closed, as checked after play().
        EXPECT_EQ(Player().BonusLevelCount, 0);
        // The colours have run and stopped.
        EXPECT_FALSE(ending->TimColor.Enabled());
        EXPECT_EQ(ending->TimColor.Tag(), u"29");
        EXPECT_EQ(ending->lbVersion[0].ForeColor(), EndingPalette()[frmVersion::kStopIndex]);
        if (GetParam().keyCode != 0) {
            backend.PressKey(*ending, GetParam().keyCode);
            backend.ReleaseKey(*ending, GetParam().keyCode);
        } else {
            backend.ClickAt(*ending, 10, 10);
        }
    };
    // Usable for both clears, because level 1 is built with the same board each time and the
    // presses found once fit again.
    auto play = [&] {
        for (const Cell cell : *presses) {
            Pause();
            PressCell(cell);
        }
    };

    play();
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(Main().EndingScreen(), nullptr);
    EXPECT_EQ(Player().BonusLevelCount, kBonusLevels);
    EXPECT_EQ(Player().CurrentLevel, 2) << "closing the ending continues with the next level";
    EXPECT_TRUE(Main().IsOpen());
    const std::vector<std::string> saved = FileLines(RecordsFile());
    // 999 is 500 regular plus 499 bonus levels, so the file was written after the bonus levels had
    // been opened.
    ASSERT_EQ(saved.size(), 999u) << "the clear saved the records with the levels it opened";
    EXPECT_TRUE(saved[0].starts_with("1,1,1,1,"));

    // A second clear of the same level shows no ending.
    PressMenuButton(frmMain::kPrevious);
    ASSERT_EQ(Player().CurrentLevel, 1);
    play();
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(Player().RecordTable[1].ClearCount, 2);
    EXPECT_EQ(Player().CurrentLevel, 2);
}

INSTANTIATE_TEST_SUITE_P(Closers, EndingInPlay,
                         ::testing::Values(EndingCloser{"Click", 0},
                                           EndingCloser{"EscapeKey", key::kEscape}),
                         [](const ::testing::TestParamInfo<EndingCloser>& info) {
                             return std::string(info.param.name);
                         });

// A close request (SIGTERM, the window manager) while the ending shows finishes it as a click
// would: the extra levels open, the records are saved, and the game ends.
TEST_F(HeadlessGame, ACloseRequestDuringTheEndingFinishesItSavesAndExits) {
    StartGame();
    for (int level = 2; level <= kRegularLevels; ++level)
        Player().RecordTable[level].ClearCount = 1;
    const auto presses = SearchPresses(Snapshot(), ClearsBoard, 12);
    ASSERT_TRUE(presses);
    int requests = 0;
    backend.onIdle = [&] {
        ASSERT_NE(Main().EndingScreen(), nullptr);
        // The old value is compared and then raised: the first wait sees 0 and passes, a second
        // wait would see 1 and fail.
        ASSERT_EQ(requests++, 0) << "the ending stayed after the close request";
        backend.RequestQuit();
    };
    for (const Cell cell : *presses) {
        Pause();
        PressCell(cell);
    }
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(Main().EndingScreen(), nullptr);
    EXPECT_FALSE(Main().IsOpen());
    EXPECT_EQ(GameProgram().Run(), 0);
    EXPECT_EQ(Player().BonusLevelCount, kBonusLevels);
    // All 999 lines show that the save made on this way out includes the levels the ending opened.
    EXPECT_EQ(FileLines(RecordsFile()).size(), 999u);
}

// Leaving the level saves, even though the game goes on. The play and score of the abandoned
// attempt are in the file.
TEST_F(HeadlessGame, ChangingTheLevelSavesTheRecords) {
    StartGame();
    PressCell({1, 10});
    EXPECT_FALSE(std::filesystem::exists(RecordsFile())) << "a move alone does not save";
    PressMenuButton(frmMain::kNext);
    ASSERT_TRUE(std::filesystem::exists(RecordsFile()));
    EXPECT_TRUE(FileLines(RecordsFile())[0].starts_with("1,1,0,0,3,"));
    PressMenuButton(frmMain::kPrevious);
    // By now two level changes have saved. Still 500 lines and not 1000: a save replaces the
    // content and does not append.
    EXPECT_EQ(FileLines(RecordsFile()).size(), 500u);
}

// A kill while the praise shows must not lose the clear: it is on disk when the praise appears.
TEST_F(HeadlessGame, AClearIsOnDiskWhenThePraiseIsShown) {
    StartGame();
    const auto presses = SearchPresses(Snapshot(), ClearsBoard, 12);
    ASSERT_TRUE(presses);
    std::optional<std::string> lineAtPraise;
    backend.onPresent = [&](Window&, std::span<const Rect>) {
        if (lineAtPraise || !State().screen.BoardLocked) return;
        // An empty string stands for "praise shown, but no file yet" and stays distinct from an
        // unset value, which means that no praise was seen. Once set, the value is not overwritten
        // by later presents.
        lineAtPraise = std::filesystem::exists(RecordsFile()) ? FileLines(RecordsFile())[0] : "";
    };
    for (const Cell cell : *presses) {
        Pause();
        PressCell(cell);
    }
    // The handler refers to a local of this test, while the backend belongs to the fixture and
    // lives longer.
    backend.onPresent = nullptr;
    ASSERT_TRUE(lineAtPraise) << "no praise was shown";
    EXPECT_TRUE(lineAtPraise->starts_with("1,1,1,1,")) << *lineAtPraise;
}

// The start has to fail with an exception instead of going on with empty records, and it must
// leave what it found at the path in place.
TEST_F(HeadlessGame, RecordsThatCannotBeReadStopTheStartAndStayUntouched) {
    std::filesystem::create_directory(RecordsFile());
    EXPECT_THROW(StartGame(), RecordsUnreadable);
    EXPECT_TRUE(std::filesystem::is_directory(RecordsFile()));
}

// Lines the reader had to skip are kept aside before the first save, once per run.
TEST_F(HeadlessGame, SkippedLinesAreKeptInABackupBeforeTheFirstSave) {
    // One line that can be read and one that cannot. The backup is compared with the whole text,
    // so it has to be a byte copy of the file and not just the skipped line.
    const std::string file = "1,5,1,1,30,,\r\nnot a record\r\n";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the game reads it.
    std::ofstream(RecordsFile(), std::ios::binary) << file;
    StartGame();
    ::testing::internal::CaptureStderr();
    PressMenuButton(frmMain::kNext);
    const std::string first = ::testing::internal::GetCapturedStderr();
    const std::filesystem::path backup = RecordsFile().string() + ".bak";
    std::ifstream in(backup, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), file);
    EXPECT_NE(first.find(backup.string()), std::string::npos) << first;

    // Removing the backup makes a second one detectable: the next save has to leave the path empty
    // and stderr silent.
    std::filesystem::remove(backup);
    ::testing::internal::CaptureStderr();
    PressMenuButton(frmMain::kNext);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(std::filesystem::exists(backup)) << "one backup per run";
}

// A block that falls into the cell just pressed can be pressed again at once: within the
// double-click time, the press still makes a move.
TEST_F(HeadlessGame, AQuickSecondPressOnTheSameCellIsAMoveToo) {
    StartGame();
    std::optional<Cell> twice;
    // Looks for a cell that scores on the first press and scores more on a second press of the
    // same cell. The trials run on snapshots, and both loops stop at the first cell found. MaxRow
    // and MaxColumn are the last valid indexes, hence the <=.
    for (int row = 0; row <= State().size.MaxRow && !twice; ++row) {
        for (int column = 0; column <= State().size.MaxColumn && !twice; ++column) {
            const Cell cell{column, row};
            const GameSnapshot once = AfterPresses(Snapshot(), {cell});
            if (once.game.position.Score > 0 &&
                AfterPresses(Snapshot(), {cell, cell}).game.position.Score >
                    once.game.position.Score)
                twice = cell;
        }
    }
    ASSERT_TRUE(twice) << "level 1 has no cell that breaks twice";
    const GameSnapshot expected = AfterPresses(Snapshot(), {*twice, *twice});
    const std::int64_t before = system.Milliseconds();
    PressCell(*twice);
    PressCell(*twice);
    // If the presses came further apart they would not be a double-click and the checks below
    // would prove nothing, so this ends the test.
    ASSERT_LT(system.Milliseconds() - before, 500) << "the presses must come as a double-click";
    EXPECT_EQ(State().position.Board, expected.game.position.Board);
    EXPECT_EQ(State().position.Score, expected.game.position.Score);
}

// The state after the clear is worked out in advance on a snapshot. That gives level 2's board,
// and a press that breaks blocks there, while the live game is still on level 1.
TEST_F(HeadlessGame, APressMadeDuringTheCelebrationActsOnTheNextLevel) {
    StartGame();
    const auto presses = SearchPresses(Snapshot(), ClearsBoard, 12);
    ASSERT_TRUE(presses);
    GameSnapshot next = AfterPresses(Snapshot(), *presses);
    ASSERT_EQ(next.progress.CurrentLevel, 2);
    const auto firstMove = SearchPresses(
        next, [](const PressOutcome& o) { return o.broken > 0; }, 1);
    ASSERT_TRUE(firstMove);

    // Plays all but the last press. Writing i + 1 < size avoids size - 1, which would wrap around
    // for an empty list.
    for (std::size_t i = 0; i + 1 < presses->size(); ++i) {
        Pause();
        PressCell((*presses)[i]);
    }
    // The second press waits in the queue while the clear runs, and finds level 2 built.
    Pause();
    const Point clearing = WindowPixel(presses->back());
    backend.ClickAt(Main(), clearing.x, clearing.y);
    // The pixel comes from level 2's own screen layout, because the left edge of the board depends
    // on the level and the live state still describes level 1. BoardPixel is relative to the
    // board, so the board's window offset is added in the click.
    const Point following = BoardPixel(next.game.screen, firstMove->front());
    backend.ClickAt(Main(), kBoardX + following.x, kBoardY + following.y);
    system.Pump();

    EXPECT_EQ(Player().CurrentLevel, 2);
    EXPECT_GT(State().position.Score, 0);
    // The waiting press counted as level 2's first break, so it was neither lost nor used up on
    // the cleared board.
    EXPECT_EQ(Player().RecordTable[2].PlayCount, 1);
}

// With no bonus levels open, Previous from level 1 wraps to 500, the last level. Clearing it has
// to wrap forward to 1 in the same way.
TEST_F(HeadlessGame, ClearingTheLastLevelMovesOnToLevel1) {
    StartGame();
    PressMenuButton(frmMain::kPrevious);
    ASSERT_EQ(Player().CurrentLevel, 500);
    const auto presses = SearchPresses(Snapshot(), ClearsBoard, 40);
    ASSERT_TRUE(presses) << "no clearing sequence for level 500 found";
    for (const Cell cell : *presses) {
        Pause();
        PressCell(cell);
    }
    EXPECT_EQ(Player().RecordTable[500].ClearCount, 1);
    EXPECT_EQ(Player().CurrentLevel, 1);
}

TEST_F(HeadlessGame, TheTitleStripDragsTheWindowButItsButtonsDoNot) {
    StartGame();
    // At x = 100 the click is left of the buttons, which begin at 522, so it takes hold of the
    // strip. The button press afterwards must leave the count at 1.
    ClickAt(100, 12);
    EXPECT_EQ(backend.DragWindowCalls(), 1);
    PressMenuButton(frmMain::kRestart);
    EXPECT_EQ(backend.DragWindowCalls(), 1);
}

}  // namespace
}  // namespace bm::testing_game
