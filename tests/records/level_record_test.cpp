/*
 * Checks the per-level record table and the rules computed from it. Clear counts in the table
 * decide how many bonus levels are open, optionally with a callback that excuses levels nobody can
 * clear. The remaining tests cover the table's index bounds, counting up without overflow, and
 * merging two tables entry by entry. Each test builds its own tables in memory, so no files are
 * involved and the order of the tests does not matter.
 */
#include "records/level_record.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

namespace bm {
namespace {

// Gives the smallest table that satisfies the unlock rule: entry 0 and the bonus levels keep their
// defaults, so a test can break the rule by zeroing a single entry.
RecordTable AllRegularLevelsCleared() {
    RecordTable table;
    for (int level = 1; level <= kRegularLevels; ++level) table[level].ClearCount = 1;
    return table;
}

TEST(UnlockRule, OpensBonusLevelsOnlyWhenEveryRegularLevelWasCleared) {
    RecordTable table = AllRegularLevelsCleared();
    EXPECT_EQ(UnlockedBonusLevels(table), kBonusLevels);

    // Levels 500 and 1 are the two ends of the regular range, so a loop that is off by one at
    // either end fails here.
    table[500].ClearCount = 0;
    EXPECT_EQ(UnlockedBonusLevels(table), 0);
    table[500].ClearCount = -3;  // "other than 0", as a file may hold it
    EXPECT_EQ(UnlockedBonusLevels(table), kBonusLevels);
    // Level 500 still holds -3, which counts as cleared, so level 1 alone locks the bonus levels.
    table[1].ClearCount = 0;
    EXPECT_EQ(UnlockedBonusLevels(table), 0);
}

// Levels the solver proves cannot be cleared are left out; it is asked only about levels not
// cleared, in order, until one of them can be.
TEST(UnlockRule, LeavesOutTheLevelsThatCannotBeCleared) {
    const struct {
        const char* name;
        std::vector<int> uncleared;
        // The exact calls expected, in order. With 7, 8 and 300 uncleared, 7 is excused, 8 can be
        // cleared and settles the answer as 0, so 300 is never asked about.
        std::vector<int> asked;
        int bonusLevels;
    } cases[] = {
        {"only levels that cannot be cleared", {7, 300}, {7, 300}, kBonusLevels},
        {"one of them", {300}, {300}, kBonusLevels},
        {"one that can be cleared besides", {7, 8, 300}, {7, 8}, 0},
        {"one that can be cleared first", {2, 7, 300}, {2}, 0},
        {"every level cleared", {}, {}, kBonusLevels},
    };
    for (const auto& c : cases) {
        RecordTable table = AllRegularLevelsCleared();
        for (const int level : c.uncleared) table[level].ClearCount = 0;
        std::vector<int> asked;
        const auto cannotBeCleared = [&](int level) {
            asked.push_back(level);
            return level == 7 || level == 300;
        };
        EXPECT_EQ(UnlockedBonusLevels(table, cannotBeCleared), c.bonusLevels) << c.name;
        EXPECT_EQ(asked, c.asked) << c.name;
        EXPECT_EQ(UnlockedBonusLevels(table), c.uncleared.empty() ? kBonusLevels : 0)
            << c.name << ": without the test every level counts";
    }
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
    // -1 and 1001 are the nearest indexes outside the table; they must throw instead of reaching
    // neighbouring memory.
    EXPECT_THROW(table[-1], std::out_of_range);
    EXPECT_THROW(table[1001], std::out_of_range);
}

TEST(SaturatingIncrement, StopsAtTheLargestCount) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(SaturatingIncrement(0), 1);
    EXPECT_EQ(SaturatingIncrement(-1), 0);
    EXPECT_EQ(SaturatingIncrement(kMax - 1), kMax);
    // Adding one here would be signed overflow, which is undefined behaviour, so the count stays
    // put.
    EXPECT_EQ(SaturatingIncrement(kMax), kMax);
}

}  // namespace
}  // namespace bm

namespace bm {
namespace {

// Two copies of the game saved the same level: nothing either counted is lost.
TEST(MergedRecord, KeepsTheHigherCountsTheBestScoreWithItsStampAndTheLaterPlay) {
    // Stamps run from year to second with fixed widths, so comparing them as text orders them by
    // time, and an empty stamp sorts before them all.
    const std::u16string early = u"2026/03/14(土) 06:09:26";
    const std::u16string late = u"2026/03/14(土) 06:10:02";
    const std::u16string nextYear = u"2027/01/04(月) 01:00:00";
    const struct {
        const char* what;
        // Values stand in the order clear count, best score, stamp of that score, stamp of the
        // last play, play count.
        LevelRecord ours, theirs, merged;
    } cases[] = {
        {"the same record",
         {1, 30, early, late, 2},
         {1, 30, early, late, 2},
         {1, 30, early, late, 2}},
        {"theirs played more, cleared more, scored higher later",
         {1, 30, early, early, 2},
         {2, 45, late, late, 5},
         {2, 45, late, late, 5}},
        {"ours is ahead everywhere",
         {3, 60, late, late, 9},
         {1, 45, early, early, 4},
         {3, 60, late, late, 9}},
        {"counts from one, the score from the other, with its stamp",
         {0, 80, early, late, 7},
         {2, 20, late, early, 3},
         {2, 80, early, late, 7}},
        {"a level score keeps our stamp",
         {1, 30, early, early, 1},
         {1, 30, late, early, 1},
         {1, 30, early, early, 1}},
        {"never played by us", {}, {1, 12, early, early, 1}, {1, 12, early, early, 1}},
        {"never played by them", {0, 5, late, late, 1}, {}, {0, 5, late, late, 1}},
        {"a later year wins over a later hour",
         {0, 5, late, late, 1},
         {0, 5, u"", nextYear, 1},
         {0, 5, late, nextYear, 1}},
    };
    for (const auto& c : cases) {
        // Argument order matters on a tie: with both scores at 30, the stamp of the first record
        // stays even though the other differs.
        EXPECT_EQ(MergedRecord(c.ours, c.theirs), c.merged) << c.what;
    }
}

TEST(MergeRecords, MergesEveryEntry) {
    RecordTable ours;
    RecordTable theirs;
    ours[2] = {1, 10, u"a", u"a", 1};
    theirs[3] = {0, 4, u"b", u"b", 2};
    theirs[1000] = {5, 0, u"", u"", 5};
    // The result lands in the first table. Entries 2 and 3 are each filled on one side only, and
    // 1000 shows that the merge reaches the last entry.
    MergeRecords(ours, theirs);
    EXPECT_EQ(ours[2], (LevelRecord{1, 10, u"a", u"a", 1}));
    EXPECT_EQ(ours[3], (LevelRecord{0, 4, u"b", u"b", 2}));
    EXPECT_EQ(ours[1000], (LevelRecord{5, 0, u"", u"", 5}));
}

}  // namespace
}  // namespace bm
