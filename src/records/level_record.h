#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace bm {

// Levels 1 to 500 are open from the start; clearing all of them opens 501 to 999.
inline constexpr int kRegularLevels = 500;
inline constexpr int kBonusLevels = 499;

// The highest playable level for a given BonusLevelCount (0 or 499).
inline constexpr int LastLevel(int bonusLevelCount) {
    return kRegularLevels + bonusLevelCount;
}

// What the game keeps about one level.
struct LevelRecord {
    std::int32_t ClearCount = 0;
    std::int32_t BestScore = 0;
    std::u16string BestScoreTime;  // when BestScore was last raised; empty when never
    std::u16string LastPlayTime;   // when the last block was broken; empty when never played
    std::int32_t PlayCount = 0;    // attempts in which at least one block broke

    bool operator==(const LevelRecord&) const = default;
};

// Entry n holds level n. Entries 0 and 1000 exist (a records file may name them) but no level
// uses them.
class RecordTable {
  public:
    static constexpr int kEntries = 1001;

    // Throws std::out_of_range for a level outside 0 to 1000.
    LevelRecord& operator[](int level) { return entries_[Index(level)]; }
    const LevelRecord& operator[](int level) const { return entries_[Index(level)]; }

    bool operator==(const RecordTable&) const = default;

  private:
    static std::size_t Index(int level);

    std::array<LevelRecord, kEntries> entries_{};
};

// Whether a level cannot be cleared from its first position, as the solver proves it: the rules
// above the records supply the test.
using CannotBeClearedTest = std::function<bool(int level)>;

// The unlock rule: 499 when every level 1 to 500 has a ClearCount other than 0, leaving out those
// that `cannotBeCleared` (when given) proves cannot be cleared; else 0. It asks only about levels
// not cleared, in order, and stops at the first that can be: one search more than the levels it
// sets aside, at most.
int UnlockedBonusLevels(const RecordTable& table, const CannotBeClearedTest& cannotBeCleared = {});

// One level's records as two copies of the game kept them, each saving its own: the higher
// attempts and clears, the higher best score with the moment it was reached, and the later last
// play. Where the two are level, `ours` stands.
LevelRecord MergedRecord(const LevelRecord& ours, const LevelRecord& theirs);
// Every entry of `ours` merged with the same entry of `theirs`.
void MergeRecords(RecordTable& ours, const RecordTable& theirs);

// Adds one, stopping at the largest 32-bit value: counts read from a file may already be there.
std::int32_t SaturatingIncrement(std::int32_t count);

}  // namespace bm
