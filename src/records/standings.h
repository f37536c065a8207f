#pragma once

#include <bitset>
#include <cstdint>

#include "records/level_record.h"
#include "records/progress.h"

namespace bm {

// The highest level number of all, open or not.
inline constexpr int kAllLevels = kRegularLevels + kBonusLevels;

// Levels by number (1 to kAllLevels), e.g. those the solver proved cannot be cleared from their
// first position.
using LevelSet = std::bitset<RecordTable::kEntries>;

// Where a level stands for the player, as the map of progress shows it.
enum class Standing {
    NeverPlayed,
    PlayedNotCleared,
    ClearedOnce,
    ClearedTwiceOrMore,
    CannotBeCleared,  // never cleared, and the solver proved it cannot be from its first position
    Locked,           // above the open levels
};

// What the records say of `level`. A clear count other than 0 counts as cleared, as the unlock
// rule counts it; a cleared level stays cleared whatever the solver said.
Standing StandingOf(const Progress& progress, int level, const LevelSet& cannotBeCleared);

// The player's totals over the open levels.
struct ProgressTotals {
    int clearedRegular = 0;  // levels 1 to 500 cleared
    int clearedAll = 0;      // levels 1 to 999 cleared (shown once they are open)
    // Levels 1 to 500 not yet cleared, leaving out those that cannot be.
    int leftBeforeEnding = 0;
    std::int64_t attempts = 0;
    std::int64_t clears = 0;
    std::int64_t bestScoreSum = 0;
};

ProgressTotals TotalsOf(const Progress& progress, const LevelSet& cannotBeCleared);

}  // namespace bm
