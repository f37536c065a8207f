// The totals once the extra levels are open, and the levels that cannot be cleared left out of
// those still to clear before the ending.
#include <gtest/gtest.h>

#include "records/standings.h"

namespace bm {
namespace {

TEST(Totals, CountTheOpenLevelsAndLeaveOutTheHopelessOnesFromThoseLeft) {
    Progress progress;
    // The arguments are clears, best score and plays, in that order.
    const auto record = [](int clears, int best, int plays) {
        LevelRecord r;
        r.ClearCount = clears;
        r.BestScore = best;
        r.PlayCount = plays;
        return r;
    };
    progress.RecordTable[2] = record(1, 300, 4);
    progress.RecordTable[3] = record(0, 50, 2);
    // Level 700 lies outside the levels open at first, so its record counts in the second totals
    // but not in the first.
    progress.RecordTable[700] = record(3, 900, 5);
    LevelSet hopeless;
    hopeless.set(3);
    // Level 4 has no record set here, while level 3 was played without a clear: both kinds are
    // left out of those still to clear.
    hopeless.set(4);

    const ProgressTotals locked = TotalsOf(progress, hopeless);
    EXPECT_EQ(locked.clearedRegular, 1);
    EXPECT_EQ(locked.clearedAll, 1);
    // One regular level is cleared (2) and two are hopeless (3 and 4).
    EXPECT_EQ(locked.leftBeforeEnding, kRegularLevels - 1 - 2);
    EXPECT_EQ(locked.attempts, 6) << "a record above the open levels is not counted";
    EXPECT_EQ(locked.clears, 1);
    EXPECT_EQ(locked.bestScoreSum, 350);

    // Opening the bonus levels adds level 700 to the sums: attempts 6 + 5 = 11, clears 1 + 3 = 4,
    // best scores 350 + 900 = 1250. The regular counts stay as they were.
    progress.BonusLevelCount = kBonusLevels;
    const ProgressTotals open = TotalsOf(progress, hopeless);
    EXPECT_EQ(open.clearedRegular, 1);
    EXPECT_EQ(open.clearedAll, 2);
    EXPECT_EQ(open.leftBeforeEnding, kRegularLevels - 1 - 2);
    EXPECT_EQ(open.attempts, 11);
    EXPECT_EQ(open.clears, 4);
    EXPECT_EQ(open.bestScoreSum, 1250);
    EXPECT_EQ(StandingOf(progress, 700, hopeless), Standing::ClearedTwiceOrMore);
    EXPECT_EQ(StandingOf(progress, 3, hopeless), Standing::CannotBeCleared);
}

}  // namespace
}  // namespace bm
