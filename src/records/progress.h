#pragma once

#include "records/level_record.h"

namespace bm {

// The player's progress, which lasts the whole run and, through the records file, from run to
// run: the records of every level, the levels above 500 once open, and the level in play.
struct Progress {
    bm::RecordTable RecordTable;
    int BonusLevelCount = 0;  // 0, or 499 once every level 1 to 500 has been cleared
    int CurrentLevel = 1;

    LevelRecord& CurrentRecord() { return RecordTable[CurrentLevel]; }
    const LevelRecord& CurrentRecord() const { return RecordTable[CurrentLevel]; }
};

}  // namespace bm
