#pragma once

#include "game/board.h"
#include "records/level_record.h"
#include "records/time_stamp.h"
#include "util/random.h"

namespace bm {

// The state one game shares between the board, the moves, the generator and the records.
// The window flags (AttemptCounted, BoardLocked, BoardLeft) live here too, so that the rules
// can run without a window.
struct GameState {
    int CurrentLevel = 1;
    int BlocksLeft = 0;
    int Score = 0;
    int BlockSet = 0;   // which block sheet: 0, 1 or 2
    int MaxColumn = 7;  // highest column that moves and judgements look at
    int MaxRow = 10;    // bottom row
    int BonusLevelCount = 0;
    bm::RecordTable RecordTable;
    bm::Board Board;
    bool AttemptCounted = false;  // the attempt is already in the level's PlayCount
    bool BoardLocked = false;     // presses on the board are ignored
    int BoardLeft = 0;            // pixel x of column 0 on the board surface
    // The one random generator: level building and the clear messages both draw from it.
    RandomGenerator Random;
    // Where the records read the local time: a fixed time until the program hands in its clock,
    // so the rules never reach for the system's.
    LocalTimeSource LocalNow = [] { return LocalDateTime{}; };

    LevelRecord& CurrentRecord() { return RecordTable[CurrentLevel]; }
};

}  // namespace bm
