// Levels that cannot be cleared from their first position: they do not hold back the ending or
// the levels above 500, and the board says so when one is built. Which levels they are is worked
// out here by the solver, never written in.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <set>
#include <vector>

#include "game/board_drawing.h"
#include "game/level.h"
#include "game/solver.h"
#include "headless_game.h"
#include "platform/input.h"
#include "platform/posix_file_ops.h"
#include "press_search.h"
#include "records/records_file.h"
#include "screens/frm_version.h"

namespace bm::testing_game {
namespace {

constexpr std::uint64_t kNoLimit = std::numeric_limits<std::uint64_t>::max();

// The levels from 1 to 500 that an unbounded search proves lost from their first position.
const std::set<int>& LostLevels() {
    static const std::set<int> lost = [] {
        std::set<int> levels;
        Solver solver;
        for (int level = 1; level <= kRegularLevels; ++level) {
            GameSnapshot start;
            start.progress.CurrentLevel = level;
            BuildLevel(start.game, start.progress);
            const SolveResult result =
                solver.Solve(start.game.position.Board, start.game.size, kNoLimit);
            if (result.verdict == SolveVerdict::Lost) levels.insert(level);
        }
        return levels;
    }();
    return lost;
}

// The first and the last level from 1 to 500 that are not lost.
int FirstWinnable() {
    int level = 1;
    while (LostLevels().contains(level)) ++level;
    return level;
}
int LastWinnable() {
    int level = kRegularLevels;
    while (LostLevels().contains(level)) --level;
    return level;
}

class UnclearableLevels : public HeadlessGame {
  protected:
    // Starts on records where every level from 1 to 500 is cleared but the lost ones and
    // `alsoUncleared`.
    void StartWithout(const std::vector<int>& alsoUncleared) {
        RecordTable table;
        for (int level = 1; level <= kRegularLevels; ++level) {
            const bool left =
                LostLevels().contains(level) ||
                std::find(alsoUncleared.begin(), alsoUncleared.end(), level) != alsoUncleared.end();
            table[level].ClearCount = left ? 0 : 1;
        }
        PosixFileOps files;
        ASSERT_TRUE(SaveRecords(RecordsFile(), table, 0, files));
        StartGame();
    }

    // Builds `level` as the restart button does.
    void Play(int level) {
        Player().CurrentLevel = level;
        PressMenuButton(frmMain::kRestart);
        ASSERT_EQ(Player().CurrentLevel, level);
    }

    // The board as built, with the notice over it.
    Surface WithNotice() {
        Surface expected = BoardPicture(State());
        WriteNotice(expected, referenceFont, TextId::LevelCannotBeCleared, Language::Japanese);
        return expected;
    }
};

struct LoadCase {
    const char* name;
    bool winnableLeft;  // the first winnable level is left uncleared too
    int bonusLevels;
};

class UnclearableAtLoad : public UnclearableLevels,
                          public ::testing::WithParamInterface<LoadCase> {};

TEST_P(UnclearableAtLoad, OpenTheLevelsAbove500OnlyWhenNoWinnableLevelIsLeft) {
    StartWithout(GetParam().winnableLeft ? std::vector<int>{FirstWinnable()} : std::vector<int>{});
    EXPECT_EQ(Player().BonusLevelCount, GetParam().bonusLevels);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnclearableAtLoad,
                         ::testing::Values(LoadCase{"OnlyTheLostLevelsLeft", false, kBonusLevels},
                                           LoadCase{"AWinnableLevelLeftToo", true, 0}),
                         [](const ::testing::TestParamInfo<LoadCase>& info) {
                             return std::string(info.param.name);
                         });

struct ClearCase {
    const char* name;
    bool anotherWinnableLeft;  // besides the one cleared
    int endings;
};

class UnclearableAtClear : public UnclearableLevels,
                           public ::testing::WithParamInterface<ClearCase> {};

TEST_P(UnclearableAtClear, TheLastWinnableLevelClearedShowsTheEnding) {
    const int cleared = FirstWinnable();
    std::vector<int> left{cleared};
    if (GetParam().anotherWinnableLeft) {
        ASSERT_NE(LastWinnable(), cleared) << "two winnable levels are needed";
        left.push_back(LastWinnable());
    }
    StartWithout(left);
    ASSERT_EQ(Player().BonusLevelCount, 0);
    Play(cleared);
    const auto presses = SearchPresses(Snapshot(), ClearsBoard, 40);
    ASSERT_TRUE(presses) << "level " << cleared << " is winnable";
    int endings = 0;
    backend.onIdle = [&] {
        ASSERT_NE(Main().EndingScreen(), nullptr) << "the game waits for input outside the ending";
        ++endings;
        backend.PressKey(*Main().EndingScreen(), key::kSpace);
    };
    for (const Cell cell : *presses) {
        Pause();
        PressCell(cell);
    }
    EXPECT_EQ(Player().RecordTable[cleared].ClearCount, 1);
    EXPECT_EQ(endings, GetParam().endings);
    EXPECT_EQ(Player().BonusLevelCount, GetParam().endings == 1 ? kBonusLevels : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnclearableAtClear,
                         ::testing::Values(ClearCase{"OnlyTheLostLevelsLeft", false, 1},
                                           ClearCase{"AnotherWinnableLevelLeft", true, 0}),
                         [](const ::testing::TestParamInfo<ClearCase>& info) {
                             return std::string(info.param.name);
                         });

// Built, a lost level says so over the board for about 1.5 s and stays playable; a winnable
// level says nothing.
TEST_F(UnclearableLevels, ALostLevelSaysSoWhenBuilt) {
    StartGame();
    for (const int level : LostLevels()) {
        SCOPED_TRACE(level);
        Play(level);
        system.Pump();
        const Surface built = BoardPicture(State());
        EXPECT_TRUE(SameArea(Main().PicMain.Image(), 0, 0, WithNotice(), 0, 0, 768, 528));
        Pause(1400);
        system.Pump();
        EXPECT_TRUE(SameArea(Main().PicMain.Image(), 0, 0, WithNotice(), 0, 0, 768, 528))
            << "gone too soon";
        Pause(200);
        system.Pump();
        EXPECT_TRUE(SameArea(Main().PicMain.Image(), 0, 0, built, 0, 0, 768, 528));
        EXPECT_FALSE(State().screen.BoardLocked) << "the level stays playable";
        const std::vector<Cell> moves = DistinctMoves(State());
        ASSERT_FALSE(moves.empty());
        const Board before = State().position.Board;
        PressCell(moves[0]);
        EXPECT_NE(State().position.Board, before) << "a press still plays";
    }
    for (const int level : {FirstWinnable(), LastWinnable()}) {
        SCOPED_TRACE(level);
        Play(level);
        system.Pump();
        EXPECT_TRUE(SameArea(Main().PicMain.Image(), 0, 0, BoardPicture(State()), 0, 0, 768, 528));
    }
}

}  // namespace
}  // namespace bm::testing_game
