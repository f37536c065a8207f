// H in the real main window: the hint's block becomes the current cell and flashes, and the
// notices that the board cannot be cleared or that there is no hint come and go. Every
// expectation about a position is worked out by the solver here, never written in.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/hint_asker.h"
#include "game/board_drawing.h"
#include "game/hint.h"
#include "game/judgement.h"
#include "game/level.h"
#include "game/solver.h"
#include "headless_game.h"
#include "platform/raster/raster.h"
#include "press_search.h"

namespace bm::testing_game {
namespace {

constexpr std::uint64_t kNoLimit = std::numeric_limits<std::uint64_t>::max();
constexpr int kFlashMs = 150;

// What a first hint of the game says about a position: a fresh solver's answer.
HintKind FirstHint(const Game& game) {
    Solver solver;
    return FindHint(solver, game.position.Board, game.size).kind;
}

class HintKey : public HeadlessGame {
  protected:
    void SetUp() override { StartGame(); }

    void PressH() { PressKey('H'); }

    // The cells of the board surface that show their block's hover look.
    std::vector<Cell> HoverCells() {
        std::vector<Cell> cells;
        const Board& board = State().position.Board;
        for (int column = 0; column <= State().size.MaxColumn; ++column) {
            for (int row = 0; row <= State().size.MaxRow; ++row) {
                const int value = board.At(row, column);
                if (value > 0 && ShowsLook({column, row}, kHoverRow))
                    cells.push_back({column, row});
            }
        }
        return cells;
    }

    bool ShowsLook(Cell cell, SheetRow look) {
        return SameArea(Main().PicMain.Image(), State().screen.CellX(cell.column),
                        BoardScreen::CellY(cell.row),
                        SheetCell(State().position.Board.At(cell.row, cell.column), look), 0, 0,
                        kCellWidth, kCellHeight);
    }

    // Presses drawn by the generator from the first position of levels 1, 2, ..., played by the
    // pure rules, up to the first position that the rules leave open and `wanted` accepts; then
    // the same presses by pointer in the window.
    std::vector<Cell> PlayTo(const std::function<bool(const Game&)>& wanted) {
        RandomGenerator random;
        random.Seed(5);
        for (int level = 1; level <= 100; ++level) {
            Player().CurrentLevel = level;
            PressMenuButton(frmMain::kRestart);
            GameSnapshot walk = Snapshot();
            std::vector<Cell> presses;
            for (;;) {
                const std::vector<Cell> moves = DistinctMoves(walk.game);
                if (moves.empty()) break;
                presses.push_back(moves[RandomIndex(random, static_cast<int>(moves.size()) - 1)]);
                const PressOutcome outcome = ApplyPress(walk.game, walk.progress, presses.back());
                if (outcome.cleared || walk.game.screen.BoardLocked) break;
                if (!wanted(walk.game)) continue;
                for (const Cell cell : presses) PressCell(cell);
                EXPECT_EQ(State().position.Board, walk.game.position.Board);
                return presses;
            }
        }
        ADD_FAILURE() << "no position found";
        return {};
    }

    // The board as a move leaves it, with the notice written over it.
    Surface WithNotice(TextId text) {
        Surface expected = BoardPicture(State());
        WriteNotice(expected, referenceFont, text, Language::Japanese);
        return expected;
    }

    // A notice stays for about 1.5 s, then the board is as before with its current cell.
    void ExpectNoticeFor(TextId text, Cell current) {
        const Surface before = Crop(Main().PicMain.Image(), 0, 0, 768, 528);
        PressH();
        EXPECT_TRUE(SameArea(Main().PicMain.Image(), 0, 0, WithNotice(text), 0, 0, 768, 528));
        EXPECT_TRUE(
            SameArea(Main().Screen(), kBoardX, kScoreBarBottom, WithNotice(text), 0, 24, 768, 504));
        Pause(1400);
        system.Pump();
        EXPECT_TRUE(SameArea(Main().PicMain.Image(), 0, 0, WithNotice(text), 0, 0, 768, 528))
            << "gone too soon";
        Pause(200);
        system.Pump();
        Surface after = before;
        const int value = State().position.Board.At(current.row, current.column);
        if (value > 0) {
            BitBlt(after, State().screen.CellX(current.column), BoardScreen::CellY(current.row),
                   kCellWidth, kCellHeight, SheetCell(value, kHoverRow), 0, 0);
        }
        EXPECT_TRUE(SameArea(Main().PicMain.Image(), 0, 0, after, 0, 0, 768, 528));
        EXPECT_FALSE(State().screen.BoardLocked) << "the board stays playable";
    }
};

// The hint's block is the current cell, its press keeps the level clearable, and it flashes:
// normal and hover look in turn, twice, ending on the hover look.
TEST_F(HintKey, PointsAtAWinningPressAndFlashesItTwice) {
    PressH();
    const std::vector<Cell> shown = HoverCells();
    ASSERT_EQ(shown.size(), 1u);
    const Cell pick = shown[0];
    const GameSnapshot after = AfterPresses(Snapshot(), {pick});
    EXPECT_NE(after.game.position.Board, State().position.Board) << "the pick is a move";
    EXPECT_EQ(Solver().Solve(after.game.position.Board, after.game.size, kNoLimit).verdict,
              SolveVerdict::Winnable);
    for (const SheetRow look : {kNormalRow, kHoverRow, kNormalRow, kHoverRow, kHoverRow}) {
        Pause(kFlashMs);
        system.Pump();
        EXPECT_TRUE(ShowsLook(pick, look)) << "look " << look;
    }
    // A click there makes that very move.
    PressCell(pick);
    EXPECT_EQ(State().position.Board, after.game.position.Board);
}

// Following every hint clears the level.
TEST_F(HintKey, FollowingTheHintsClearsTheLevel) {
    const int level = Player().CurrentLevel;
    for (int press = 0; press < 88 && Player().CurrentLevel == level; ++press) {
        PressH();
        const std::vector<Cell> shown = HoverCells();
        ASSERT_EQ(shown.size(), 1u) << "press " << press;
        PressCell(shown[0]);
        Pause();
    }
    EXPECT_EQ(Player().CurrentLevel, level + 1);
    EXPECT_EQ(Player().RecordTable[level].ClearCount, 1);
}

TEST_F(HintKey, SaysWhenTheBoardCannotBeCleared) {
    const std::vector<Cell> presses =
        PlayTo([](const Game& game) { return FirstHint(game) == HintKind::CannotBeCleared; });
    ASSERT_FALSE(presses.empty());
    ExpectNoticeFor(TextId::CannotBeCleared, presses.back());
}

TEST_F(HintKey, SaysWhenItFindsNoHint) {
    const std::vector<Cell> presses =
        PlayTo([](const Game& game) { return FirstHint(game) == HintKind::NoHint; });
    ASSERT_FALSE(presses.empty());
    ExpectNoticeFor(TextId::NoHint, presses.back());
}

// A move made before the notice is gone draws the board anew; the notice's end leaves it so.
TEST_F(HintKey, AMoveEndsTheNotice) {
    const std::vector<Cell> presses =
        PlayTo([](const Game& game) { return FirstHint(game) == HintKind::CannotBeCleared; });
    ASSERT_FALSE(presses.empty());
    PressH();
    const std::vector<Cell> moves = DistinctMoves(State());
    ASSERT_FALSE(moves.empty()) << "the rules would have locked the board";
    PressCell(moves[0]);
    const Surface moved = Crop(Main().PicMain.Image(), 0, 0, 768, 528);
    Pause(1600);
    system.Pump();
    EXPECT_TRUE(SameArea(Main().PicMain.Image(), 0, 0, moved, 0, 0, 768, 528));
}

// --- A hint that fails

// How many times `text` stands in `output`.
int Occurrences(const std::string& output, const std::string& text) {
    int count = 0;
    for (auto at = output.find(text); at != std::string::npos; at = output.find(text, at + 1))
        ++count;
    return count;
}

constexpr char kHintFailed[] = "the hint could not be worked out";

// No worker could start for the first H: it is said once, and the next H gets its hint.
TEST_F(HintKey, AWorkerThatCannotStartLeavesTheNextHintWorking) {
    backend.failingJobStarts = 1;
    testing::internal::CaptureStderr();
    PressH();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Occurrences(said, kHintFailed), 1) << said;
    EXPECT_TRUE(HoverCells().empty()) << "no hint shown";
    PressH();
    EXPECT_EQ(HoverCells().size(), 1u) << "the next H asks again";
}

// The solver's table cannot be had on the worker: each failed question is said once, by the
// hint alone, and the next one is asked anew (it fails the same way: the table stays too large).
TEST(HintAsker, ATableThatCannotBeHadLeavesTheNextQuestionAsked) {
    BoxFontEngine fonts;
    HeadlessBackend backend{fonts};
    WindowSystem system{backend};
    int answers = 0;
    // More slots than a vector may hold: the table is refused before any memory is taken.
    HintAsker hints(
        system, [&](const Board&, const Hint&) { ++answers; },
        std::numeric_limits<std::size_t>::max());
    Game game;
    Progress progress;
    progress.CurrentLevel = 1;
    BuildLevel(game, progress);
    for (int question = 0; question < 2; ++question) {
        testing::internal::CaptureStderr();
        EXPECT_TRUE(hints.Ask(game.position.Board, game.size)) << "question " << question;
        system.Pump();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Occurrences(said, kHintFailed), 1) << said;
        EXPECT_EQ(Occurrences(said, "brindlemoss:"), 1) << said;
    }
    EXPECT_EQ(answers, 0);
}

}  // namespace
}  // namespace bm::testing_game
