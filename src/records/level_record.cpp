#include "records/level_record.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace bm {

std::size_t RecordTable::Index(int level) {
    if (level < 0 || level >= kEntries) {
        throw std::out_of_range("no record entry for level " + std::to_string(level));
    }
    return static_cast<std::size_t>(level);
}

int UnlockedBonusLevels(const RecordTable& table, const CannotBeClearedTest& cannotBeCleared) {
    for (int level = 1; level <= kRegularLevels; ++level) {
        if (table[level].ClearCount != 0) continue;
        if (!cannotBeCleared || !cannotBeCleared(level)) return 0;
    }
    return kBonusLevels;
}

LevelRecord MergedRecord(const LevelRecord& ours, const LevelRecord& theirs) {
    LevelRecord merged = ours;
    merged.PlayCount = std::max(ours.PlayCount, theirs.PlayCount);
    merged.ClearCount = std::max(ours.ClearCount, theirs.ClearCount);
    if (theirs.BestScore > ours.BestScore) {
        merged.BestScore = theirs.BestScore;
        merged.BestScoreTime = theirs.BestScoreTime;
    }
    // "yyyy/mm/dd(a) hh:mm:ss" has a fixed width, and the weekday follows from the date: the
    // later stamp is the greater text. An empty one (never played) is the least.
    merged.LastPlayTime = std::max(ours.LastPlayTime, theirs.LastPlayTime);
    return merged;
}

void MergeRecords(RecordTable& ours, const RecordTable& theirs) {
    for (int level = 0; level < RecordTable::kEntries; ++level)
        ours[level] = MergedRecord(ours[level], theirs[level]);
}

std::int32_t SaturatingIncrement(std::int32_t count) {
    return count == std::numeric_limits<std::int32_t>::max() ? count : count + 1;
}

}  // namespace bm
