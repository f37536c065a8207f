/*
 * Pins down the rules of the record table: when the bonus levels open, which indexes exist and
 * where a count stops growing. The unlock rule asks of levels 1 to 500 just whether each clear
 * count differs from 0, so the tests start from a fully cleared table and change single entries.
 * The answer is all bonus levels or none.
 */
#include "records/level_record.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace bm {
namespace {

RecordTable AllRegularLevelsCleared() {
    RecordTable table;
    for (int level = 1; level <= kRegularLevels; ++level) table[level].ClearCount = 1;
    return table;
}

TEST(UnlockRule, OpensBonusLevelsOnlyWhenEveryRegularLevelWasCleared) {
    RecordTable table = AllRegularLevelsCleared();
    EXPECT_EQ(UnlockedBonusLevels(table), kBonusLevels);

    table[500].ClearCount = 0;
    EXPECT_EQ(UnlockedBonusLevels(table), 0);
    table[500].ClearCount = -3;  // "other than 0", as a file may hold it
    EXPECT_EQ(UnlockedBonusLevels(table), kBonusLevels);
    // Level 500 still holds -3, which counts as cleared, so level 1 alone closes the bonus levels:
    // both ends of the range are tried.
    table[1].ClearCount = 0;
    EXPECT_EQ(UnlockedBonusLevels(table), 0);
}

TEST(UnlockRule, LevelsAbove500DoNotCount) {
    RecordTable table;
    for (int level = 501; level <= 999; ++level) table[level].ClearCount = 1;
    EXPECT_EQ(UnlockedBonusLevels(table), 0);
}

TEST(RecordTable, HasEntriesZeroTo1000Only) {
    RecordTable table;
    table[0].PlayCount = 1;
    table[1000].PlayCount = 2;
    EXPECT_EQ(table[0].PlayCount, 1);
    EXPECT_EQ(table[1000].PlayCount, 2);
    EXPECT_THROW(table[-1], std::out_of_range);
    EXPECT_THROW(table[1001], std::out_of_range);
}

TEST(SaturatingIncrement, StopsAtTheLargestCount) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(SaturatingIncrement(0), 1);
    EXPECT_EQ(SaturatingIncrement(-1), 0);
    EXPECT_EQ(SaturatingIncrement(kMax - 1), kMax);
    EXPECT_EQ(SaturatingIncrement(kMax), kMax);
}

}  // namespace
}  // namespace bm
