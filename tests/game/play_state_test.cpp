// The play state: what is on the board written, read back and resumed, and the states that
// cannot be used.
#include "game/play_state.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/level.h"
#include "game/move.h"
#include "records/records_file.h"
#include "solver_support.h"

namespace bm {
namespace {

using test::LevelsOfEachShape;
using test::OpenMoves;

// A clock whose seconds go up by one at every reading, so that any stamp a resume wrote would
// show in the records.
LocalTimeSource SteppingClock() {
    // Each call makes a clock with its own counter, whose first reading has second 1. The lambda
    // is mutable because it raises its own captured copy.
    return [second = 0]() mutable { return LocalDateTime{2026, 12, 13, 0, 10, 0, ++second}; };
}

// The parameter is the number of the level to play.
class ResumeOfRandomPlay : public testing::TestWithParam<int> {};

// Random legal presses with undos and redos among them, then the play state written and a new
// game resumed from it: the board, score, blocks left, lock and current cell are the original's,
// undo reaches the level's first position and redo the original's last, and nothing of it is
// counted in the records.
TEST_P(ResumeOfRandomPlay, StandsWhereThePlayStood) {
    const int level = GetParam();
    RandomGenerator choice;
    // The seed depends on the level alone, so a failing level fails the same way on every run. The
    // generator lives outside the round loop, which lets the eight rounds continue one sequence
    // and play differently.
    choice.Seed(level * 7 + 1);
    std::size_t pressesSeen = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        Game game;
        game.services.LocalNow = SteppingClock();
        Progress progress;
        progress.BonusLevelCount = kBonusLevels;
        progress.CurrentLevel = level;
        MakeMap(game, progress);
        const Position first = game.position;
        NullView view;
        for (int step = 0; step < 30 && !game.screen.BoardLocked; ++step) {
            // RandomIndex includes its upper bound, so this draws 0 to 5: one value for undo, one
            // for redo and four for a press. An undo or redo with nowhere to go is allowed, which
            // is why the results are ignored.
            const int what = RandomIndex(choice, 5);
            if (what == 0) {
                UndoMove(game, progress, view);
                continue;
            }
            if (what == 1) {
                RedoMove(game, progress, view);
                continue;
            }
            const std::vector<Cell> open = OpenMoves(game.position.Board, game.size);
            // Leaving the loop here keeps the index below from being drawn out of an empty list.
            if (open.empty()) break;
            const Cell cell = open[RandomIndex(choice, static_cast<int>(open.size()) - 1)];
            // A clear moves on to the next level: the history a resume needs ends before it.
            if (ResolveMove(game.position, game.size, cell).cleared) break;
            ASSERT_GE(ApplyPress(game, progress, cell).broken, 2);
        }
        // No current cell in one case of four; otherwise a cell drawn from columns 0 to 7 and rows
        // 0 to 10. It is drawn without looking at the board, so it may be empty: a current cell
        // has to be on the grid, not on a block.
        const std::optional<Cell> current =
            RandomIndex(choice, 3) == 0
                ? std::nullopt
                : std::optional<Cell>(Cell{RandomIndex(choice, 7), RandomIndex(choice, 10)});
        // The last flag is drawn apart from the cell, so it is sometimes true when there is no
        // current cell; the round trip has to hold then too.
        const PlayState written = PlayStateOf(game, progress, current, RandomIndex(choice, 1) == 1);
        pressesSeen += written.presses.size();
        std::string why;
        const std::optional<PlayState> read = ParsePlayState(FormatPlayState(written), why);
        ASSERT_TRUE(read) << why;
        EXPECT_EQ(*read, written);

        Game resumed;
        resumed.services.LocalNow = SteppingClock();
        // The copy brings along the bonus levels and the records already counted, so the
        // comparison with recordsBefore at the end of the round shows anything that the resume, or
        // the undos and redos after it, added.
        Progress resumedProgress = progress;
        const std::string recordsBefore = FormatRecords(resumedProgress.RecordTable, kBonusLevels);
        ASSERT_TRUE(ResumePlay(resumed, resumedProgress, view, *read, why)) << why;
        EXPECT_EQ(resumedProgress.CurrentLevel, level);
        EXPECT_EQ(resumed.position.Board, game.position.Board);
        EXPECT_EQ(resumed.position.Score, game.position.Score);
        EXPECT_EQ(resumed.position.BlocksLeft, game.position.BlocksLeft);
        EXPECT_EQ(resumed.position.BlockSet, game.position.BlockSet);
        EXPECT_EQ(resumed.position.AttemptCounted, game.position.AttemptCounted);
        EXPECT_EQ(resumed.screen.BoardLocked, game.screen.BoardLocked);
        EXPECT_EQ(resumed.screen.BoardLeft, game.screen.BoardLeft);
        EXPECT_EQ(read->current, current);

        Game original = game;
        // Both games step back together. When the original refuses, the resumed one must refuse as
        // well, so a history that is too long fails just like one that is too short.
        while (UndoMove(original, progress, view)) {
            ASSERT_TRUE(UndoMove(resumed, resumedProgress, view));
            EXPECT_EQ(resumed.position.Board, original.position.Board);
            EXPECT_EQ(resumed.position.Score, original.position.Score);
        }
        EXPECT_FALSE(UndoMove(resumed, resumedProgress, view));
        EXPECT_EQ(resumed.position.Board, first.Board) << "undo reaches the level as built";
        // The walk goes to the end of the line of play, which lies past the written position if
        // the random play ended on undos. The presses ahead of that position must therefore
        // survive the writing as well.
        while (RedoMove(original, progress, view)) {
            ASSERT_TRUE(RedoMove(resumed, resumedProgress, view));
            EXPECT_EQ(resumed.position.Board, original.position.Board);
            EXPECT_EQ(resumed.position.BlocksLeft, original.position.BlocksLeft);
            EXPECT_EQ(resumed.screen.BoardLocked, original.screen.BoardLocked);
        }
        EXPECT_FALSE(RedoMove(resumed, resumedProgress, view)) << "redo reaches the same end";
        EXPECT_EQ(FormatRecords(resumedProgress.RecordTable, kBonusLevels), recordsBefore);
    }
    // Guards against a run in which no round held a press, where the comparisons above would prove
    // little.
    EXPECT_GT(pressesSeen, 0u);
}

INSTANTIATE_TEST_SUITE_P(LevelsOfEachBlockSetAndWidth, ResumeOfRandomPlay,
                         testing::ValuesIn(LevelsOfEachShape()));

// Level 1's bottom rows are 13244 and 43324 (board left 144): 1,10 breaks the two 3s; 3,10 is
// a lone 2.
std::string Level1State(const std::string& presses, const std::string& made = "1",
                        const std::string& level = "1", const std::string& current = "1,10") {
    // The defaults make a state with the single press 1,10 made. Each argument replaces the text
    // of one value unchecked, so a case can put in malformed numbers and cells too.
    return "brindlemoss play state 1\nlevel=" + level + "\npresses=" + presses + "\nmade=" + made +
           "\ncurrent=" + current + "\nlit=0\n";
}

// The cases leave bonusLevelCount at 0, which is what makes level 501 closed to them.
struct BadState {
    const char* name;
    std::string bytes;
    int bonusLevelCount = 0;
};

// Keeps the raw bytes of a case, line breaks included, out of the test output.
void PrintTo(const BadState& c, std::ostream* out) {
    *out << c.name;
}

class UnusablePlayState : public testing::TestWithParam<BadState> {};

// Each is refused, with a reason, and leaves the game and the progress as they were.
TEST_P(UnusablePlayState, IsRefusedAndChangesNothing) {
    const BadState& c = GetParam();
    Game game;
    Progress progress;
    progress.BonusLevelCount = c.bonusLevelCount;
    MakeMap(game, progress);
    const Board before = game.position.Board;
    std::string why;
    const std::optional<PlayState> state = ParsePlayState(c.bytes, why);
    // A state may be refused at either stage: broken text already by the parser, a well-formed
    // state that does not fit the level by ResumePlay. Both put the reason into the same string.
    if (state) {
        NullView view;
        EXPECT_FALSE(ResumePlay(game, progress, view, *state, why));
    }
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(progress.CurrentLevel, 1);
    EXPECT_EQ(game.position.Board, before);
    EXPECT_EQ(game.position.Score, 0);
}

// The edits count from the ends of the text. It closes with "lit=0" and a newline, so size() - 2
// is the digit that the two lit cases replace, and CutInTheLastLine loses just the final newline.
// Truncated keeps 40 characters: 25 for the title line, 8 for the level line and the 7 of
// "presses", stopping before its equals sign. HugeNumber has twenty digits and is too large even
// for an unsigned 64-bit integer.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnusablePlayState,
    testing::Values(
        BadState{"LevelNotOpen", Level1State("", "0", "501")},
        BadState{"LevelZero", Level1State("", "0", "0")},
        BadState{"PressOnAnEmptyCell", Level1State("0,0")},
        BadState{"PressThatBreaksNothing", Level1State("3,10")},
        BadState{"PressOffTheGrid", Level1State("8,10")},
        BadState{"MoreMadeThanPressed", Level1State("1,10", "2")},
        BadState{"PressAfterALostPosition",
                 Level1State("1,8 1,10 0,10 2,9 0,10", "5")},  // the fourth loses level 1
        BadState{"CurrentCellOffTheGrid", Level1State("1,10", "1", "1", "3,11")},
        BadState{"Empty", ""}, BadState{"ForeignFile", "[General]\nlevel=7\n"},
        BadState{"OtherVersion",
                 "brindlemoss play state 2\nlevel=1\npresses=\nmade=0\ncurrent=\nlit=0\n"},
        BadState{"LitWithoutACurrentCell",
                 Level1State("", "0", "1", "")
                     .replace(Level1State("", "0", "1", "").size() - 2, 1, "1")},
        BadState{"LitNeitherOneNorZero",
                 Level1State("", "0", "1", "1,10")
                     .replace(Level1State("", "0", "1", "1,10").size() - 2, 1, "y")},
        BadState{"Truncated", Level1State("1,10").substr(0, 40)},
        BadState{"CutInTheLastLine", Level1State("1,10").substr(0, Level1State("1,10").size() - 1)},
        BadState{"KeyMissing", "brindlemoss play state 1\nlevel=1\npresses=\nmade=0\ncurrent=\n"},
        BadState{"KeyTwice", Level1State("") + "level=2\n"},
        BadState{"UnknownKey", Level1State("") + "colour=red\n"},
        BadState{"SignedNumber", Level1State("", "0", "+1")},
        BadState{"HugeNumber", Level1State("", "0", "99999999999999999999")},
        BadState{"DamagedCell", Level1State("1;10")},
        BadState{"CarriageReturns",
                 "brindlemoss play state 1\r\nlevel=1\r\npresses=\r\nmade=0\r\n"
                 "current=\r\n"}),
    [](const testing::TestParamInfo<BadState>& info) { return std::string(info.param.name); });

// No map is made first: ResumePlay has to build the level by itself. Level 999 is open here
// because the bonus levels are.
TEST(PlayState, TheLevelAsBuiltWithNoPressResumes) {
    Game game;
    Progress progress;
    progress.BonusLevelCount = kBonusLevels;
    std::string why;
    const auto state = ParsePlayState(Level1State("", "0", "999", ""), why);
    ASSERT_TRUE(state) << why;
    NullView view;
    ASSERT_TRUE(ResumePlay(game, progress, view, *state, why)) << why;
    EXPECT_EQ(progress.CurrentLevel, 999);
    EXPECT_FALSE(game.position.AttemptCounted) << "no press: the next break counts the attempt";
    Game built;
    // Builds from the progress that the resume has just set to level 999, which gives the board to
    // compare with.
    BuildLevel(built, progress);
    EXPECT_EQ(game.position.Board, built.position.Board);
    // Without this, two empty boards would pass as equal.
    EXPECT_GT(built.position.BlocksLeft, 0);
}

}  // namespace
}  // namespace bm
