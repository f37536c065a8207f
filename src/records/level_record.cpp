/*
 * Keeps record lookups inside the table, derives from the clear counts how many bonus levels are
 * open, and counts up without overflow.
 */
#include "records/level_record.h"

#include <limits>
#include <stdexcept>

namespace bm {

std::size_t RecordTable::Index(int level) {
    if (level < 0 || level >= kEntries) {
        throw std::out_of_range("no record entry for level " + std::to_string(level));
    }
    return static_cast<std::size_t>(level);
}

int UnlockedBonusLevels(const RecordTable& table) {
    for (int level = 1; level <= kRegularLevels; ++level) {
        // A single level at 0 keeps the bonus levels closed; a negative count read from a file
        // passes as cleared.
        if (table[level].ClearCount == 0) return 0;
    }
    return kBonusLevels;
}

std::int32_t SaturatingIncrement(std::int32_t count) {
    return count == std::numeric_limits<std::int32_t>::max() ? count : count + 1;
}

}  // namespace bm
