/*
 * Works out where levels stand and what they add up to from the records, changing nothing. Both
 * functions take the last open level from the bonus level count, so a locked level's record is
 * never read here.
 */
#include "records/standings.h"

namespace bm {

Standing StandingOf(const Progress& progress, int level, const LevelSet& cannotBeCleared) {
    if (level > LastLevel(progress.BonusLevelCount)) return Standing::Locked;
    const LevelRecord& record = progress.RecordTable[level];
    // Clears are tested before the solver's set: a level cleared once and also in the set gives
    // ClearedOnce.
    if (record.ClearCount >= 2) return Standing::ClearedTwiceOrMore;
    if (record.ClearCount != 0) return Standing::ClearedOnce;
    if (cannotBeCleared.test(static_cast<std::size_t>(level))) return Standing::CannotBeCleared;
    return record.PlayCount != 0 ? Standing::PlayedNotCleared : Standing::NeverPlayed;
}

ProgressTotals TotalsOf(const Progress& progress, const LevelSet& cannotBeCleared) {
    ProgressTotals totals;
    const int last = LastLevel(progress.BonusLevelCount);
    for (int level = 1; level <= last; ++level) {
        const LevelRecord& record = progress.RecordTable[level];
        const bool cleared = record.ClearCount != 0;
        totals.clearedAll += cleared ? 1 : 0;
        if (level <= kRegularLevels) {
            totals.clearedRegular += cleared ? 1 : 0;
            const bool hopeless = cannotBeCleared.test(static_cast<std::size_t>(level));
            // A regular level in the set adds nothing here, yet still adds to clearedRegular once
            // it is cleared.
            totals.leftBeforeEnding += !cleared && !hopeless ? 1 : 0;
        }
        totals.attempts += record.PlayCount;
        totals.clears += record.ClearCount;
        totals.bestScoreSum += record.BestScore;
    }
    return totals;
}

}  // namespace bm
