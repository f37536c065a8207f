// A start comes back to the play state of the last run, and starts on level 1 when it cannot.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "game/play_state.h"
#include "game/resolve_move.h"
#include "headless_game.h"
#include "platform/input.h"
#include "press_search.h"

namespace bm::testing_game {
namespace {

// The stream is a temporary, so it is flushed and closed when the statement ends, and the file is
// complete before the next start reads it. Binary mode writes the bytes unchanged, and an old file
// of that name is replaced.
void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// A second StartGame within a test stands for the next run of the program: the files written by
// the run before are still there to be read.
class Resume : public HeadlessGame {
  protected:
    // The play state's path has to be given at each start that should use it, so the tests pass
    // this again for the later runs.
    StartOptions WithPlayState() const { return {.playStateFile = PlayStateFile()}; }

    // Level 7 reached with Page Down, then three presses that are moves there.
    void PlayLevel7() {
        // Six presses, i from 1 to 6, lead from level 1 to level 7.
        for (int i = 1; i < 7; ++i) PressKey(key::kPageDown);
        ASSERT_EQ(Player().CurrentLevel, 7);
        // Kept before the first press, so that undoing the whole history can be compared with the
        // level as built.
        first = State().position;
        for (int i = 0; i < 3; ++i) {
            // Asked again on each round, because a press changes the board and with it the cells
            // that are moves.
            const std::vector<Cell> open = OpenCells();
            ASSERT_FALSE(open.empty());
            // Takes the middle of the list: of nine open cells, the one at index 4.
            PressCell(open[open.size() / 2]);
            Pause();
        }
        ASSERT_EQ(State().history.PressesMade(), 3u);
    }

    // Lists cells whose press is a move that does not clear the board, row by row from row 0. A
    // move is listed once, at the first cell it breaks, however many cells would start it.
    std::vector<Cell> OpenCells() {
        std::vector<Cell> cells;
        for (int row = 0; row < kBoardRows; ++row) {
            for (int column = 0; column < kBoardColumns; ++column) {
                const MoveResult move = ResolveMove(State().position, State().size, {column, row});
                // The order of the conditions matters: front() may be read only after IsMove(), as
                // it is undefined on an empty list. Clearing moves are left out because a clear
                // leads on to the next level.
                if (move.IsMove() && !move.cleared && move.broken.front().cell.column == column)
                    cells.push_back({column, row});
            }
        }
        return cells;
    }

    Position first;
};

TEST_F(Resume, ANewStartStandsWhereTheLastOneLeftAndCountsNothing) {
    StartGame(Language::Japanese, WithPlayState());
    PlayLevel7();
    PressKey(key::kBack);  // undo the third press: redo must still reach it after the resume
    // Placed before the snapshot and the picture, so that both hold a current cell which the next
    // start must bring back.
    PointAtCell({0, 10});
    const GameSnapshot played = Snapshot();
    const Surface board = Main().PicMain.Image();
    PressKey(key::kEscape);
    ASSERT_FALSE(Main().IsOpen());
    // Read once the first run has closed, as the state the later start and quit must leave byte
    // for byte.
    const std::string records = FileBytes(RecordsFile());

    StartGame(Language::Japanese, WithPlayState());
    EXPECT_EQ(Player().CurrentLevel, 7);
    EXPECT_EQ(State().position.Board, played.game.position.Board);
    EXPECT_EQ(State().position.Score, played.game.position.Score);
    EXPECT_EQ(State().position.BlocksLeft, played.game.position.BlocksLeft);
    EXPECT_EQ(State().screen.BoardLocked, played.game.screen.BoardLocked);
    EXPECT_EQ(Main().CurrentCell(), (Cell{0, 10}));
    EXPECT_TRUE(SameArea(Main().PicMain.Image(), 0, 0, board, 0, 0, 768, 528))
        << "the same picture, the current cell in its hover look";
    PressKey(key::kEscape);
    EXPECT_EQ(FileBytes(RecordsFile()), records) << "a start, a resume and a quit count nothing";

    StartGame(Language::Japanese, WithPlayState());
    // Two presses stand after the undo, and the redo makes three. The three undos that follow then
    // empty the history, which shows that all of it survived two restarts.
    PressKey('Y', kCtrlKey);
    EXPECT_EQ(State().history.PressesMade(), 3u) << "redo reaches the press taken back";
    for (int i = 0; i < 3; ++i) PressKey('Z', kCtrlKey);
    EXPECT_EQ(State().position.Board, first.Board) << "undo reaches level 7 as built";
    EXPECT_EQ(State().position.Score, 0);
}

TEST_F(Resume, IsOffWhenTheSettingsStartOnLevel1) {
    StartGame(Language::Japanese, WithPlayState());
    PlayLevel7();
    PressKey(key::kEscape);
    // Written after a run that left a level 7 play state behind, so only this setting can account
    // for the start on level 1.
    WriteFile(SettingsFile(), "start=level1\n");
    StartGame(Language::Japanese, WithPlayState());
    EXPECT_EQ(Player().CurrentLevel, 1);
    EXPECT_EQ(State().history.PressesMade(), 0u);
}

// A first start stands where a start without the file stands: the file waits for the first move,
// so that no flush to the disk holds up the first frame.
TEST_F(Resume, AFirstStartWritesThePlayStateAtItsFirstMove) {
    StartGame(Language::Japanese, WithPlayState());
    // Checked before any press, because the file is expected to appear with the first move and not
    // with the start.
    EXPECT_FALSE(std::filesystem::exists(PlayStateFile()));
    const std::vector<Cell> open = OpenCells();
    ASSERT_FALSE(open.empty());
    PressCell(open.front());
    Pause();
    // Receives the parser's reason, which the check below prints if the file is refused.
    std::string why;
    const std::optional<PlayState> state = ParsePlayState(FileBytes(PlayStateFile()), why);
    ASSERT_TRUE(state) << why;
    EXPECT_EQ(state->level, 1);
    EXPECT_EQ(state->presses, std::vector<Cell>{open.front()});
}

// A kill while the praise shows comes back on the next level, as the clear would have.
TEST_F(Resume, APraiseCutShortComesBackOnTheNextLevel) {
    StartGame(Language::Japanese, WithPlayState());
    // Looks for a clear of level 1 in at most 12 presses, on a snapshot; the running game is not
    // pressed until the loop below.
    const auto presses = SearchPresses(Snapshot(), ClearsBoard, 12);
    ASSERT_TRUE(presses);
    std::optional<std::string> stateAtPraise;
    // Reads the play state file at the first frame shown with the board locked, which is what a
    // kill at that moment would leave on the disk. Later frames are ignored once a copy is held.
    backend.onPresent = [&](Window&, std::span<const Rect>) {
        if (!stateAtPraise && State().screen.BoardLocked)
            stateAtPraise = FileBytes(PlayStateFile());
    };
    for (const Cell cell : *presses) {
        Pause();
        PressCell(cell);
    }
    // The callback holds references to locals of this test, so it is removed before they go out of
    // scope and before any later frame is presented.
    backend.onPresent = nullptr;
    ASSERT_TRUE(stateAtPraise) << "no praise was shown";
    std::string why;
    const std::optional<PlayState> state = ParsePlayState(*stateAtPraise, why);
    ASSERT_TRUE(state) << why;
    // The file already names level 2, with no presses, while the praise for level 1 is still on
    // the screen.
    EXPECT_EQ(state->level, 2);
    EXPECT_TRUE(state->presses.empty());
}

// What stands in the play state's place.
struct BadPlace {
    const char* name;
    // Puts the unusable thing at the given path. A plain function pointer is enough, since the
    // lambdas below capture nothing.
    void (*make)(const std::filesystem::path& file);
};

void PrintTo(const BadPlace& c, std::ostream* out) {
    *out << c.name;
}

class UnusablePlayStatePlace : public HeadlessGame,
                               public ::testing::WithParamInterface<BadPlace> {};

// Each starts the game on level 1 as a first start does, says so in one line on stderr, and
// leaves the records as they were.
TEST_P(UnusablePlayStatePlace, StartsOnLevel1) {
    WriteFile(RecordsFile(), "1,3,1,1,57,,\r\n");
    // Started without a play state path and closed again before the bad place is made.
    StartGame();
    PressKey(key::kEscape);
    // Read after a full run, not taken from the line written above, so the later comparison is
    // between two files the game has left behind.
    const std::string records = FileBytes(RecordsFile());
    GetParam().make(PlayStateFile());

    ::testing::internal::CaptureStderr();
    StartGame(Language::Japanese, {.playStateFile = PlayStateFile()});
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Player().CurrentLevel, 1);
    EXPECT_EQ(State().position.Score, 0);
    EXPECT_EQ(State().history.PressesMade(), 0u);
    // Keeps the newline with the first line. If nothing was said, find gives npos and npos + 1
    // wraps to 0, so the line is empty and the next check fails.
    const std::string line = said.substr(0, said.find('\n') + 1);
    EXPECT_TRUE(line.starts_with("brindlemoss: the play state ")) << said;
    EXPECT_TRUE(line.ends_with("level 1 instead\n")) << said;
    // A folder in the file's place cannot be written either, which the next line says.
    EXPECT_EQ(said.find("level 1 instead", line.size()), std::string::npos) << said;
    PressKey(key::kEscape);
    EXPECT_EQ(FileBytes(RecordsFile()), records);
}

// The first four places are files with unusable content, the last two are not regular files.
// Opening a FIFO for reading normally waits for a writer, so the Fifo case would hang if the start
// simply opened whatever it found.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnusablePlayStatePlace,
    testing::Values(
        BadPlace{
            "LevelNotOpen",
            [](const std::filesystem::path& file) {
                // Readable in form, but level 600 lies above the 500 regular levels, and the
                // records of this test hold no bonus levels.
                WriteFile(
                    file,
                    "brindlemoss play state 1\nlevel=600\npresses=\nmade=0\ncurrent=\nlit=0\n");
            }},
        BadPlace{"PressThatBreaksNothing",
                 [](const std::filesystem::path& file) {
                     WriteFile(file,
                               "brindlemoss play state 1\nlevel=1\npresses=3,10\nmade=1\n"
                               "current=\n");
                 }},
        BadPlace{"Damaged",
                 [](const std::filesystem::path& file) {
                     // The length has to be given, because a string built from the literal alone
                     // would end at the zero byte: 25 bytes for the first line, 3 for "lev", 1 for
                     // the zero and 5 for the rest make 34.
                     WriteFile(file, std::string("brindlemoss play state 1\nlev\0el=1\n", 34));
                 }},
        BadPlace{"VeryLarge",
                 [](const std::filesystem::path& file) {
                     // The presses line is padded with 1 << 20, or 1,048,576, spaces.
                     WriteFile(file, "brindlemoss play state 1\nlevel=1\npresses=" +
                                         std::string(1 << 20, ' ') + "\nmade=0\ncurrent=\nlit=0\n");
                 }},
        BadPlace{
            "Folder",
            [](const std::filesystem::path& file) { std::filesystem::create_directory(file); }},
        BadPlace{"Fifo", [](const std::filesystem::path& file) { ::mkfifo(file.c_str(), 0600); }}),
    [](const testing::TestParamInfo<BadPlace>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bm::testing_game
