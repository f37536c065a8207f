#pragma once

#include "game/board.h"
#include "game/board_screen.h"
#include "game/level_history.h"
#include "records/time_stamp.h"
#include "util/random.h"

namespace bm {

// The state of the game, split by how long each part lives. A step of the rules takes only the
// parts it reads or changes; the sequences (Press, MakeMap and the menu's level actions) take a
// Game and the player's Progress (records/progress.h), which outlives every game.

// The part of the grid the rules scan: columns 0 to MaxColumn, rows 0 to MaxRow. MaxRow never
// changes; a generated level sets MaxColumn, and a catalogue level keeps the one before it.
struct BoardSize {
    int MaxColumn = 7;
    int MaxRow = 10;
};

// The level on the board, as built and as the moves have left it.
struct Position {
    bm::Board Board;
    int BlocksLeft = 0;
    int Score = 0;
    int BlockSet = 0;             // which block sheet: 0, 1 or 2
    bool AttemptCounted = false;  // the attempt is already in the level's PlayCount
};

// What the rules draw from the outside world.
struct GameServices {
    // The one random generator: level building and the clear messages both draw from it.
    RandomGenerator Random;
    // Where the records read the local time: a fixed time until the program hands in its clock,
    // so the rules never reach for the system's.
    LocalTimeSource LocalNow = [] { return LocalDateTime{}; };
};

// One game on the board surface, without the window: the tool and the tests make their own.
struct Game {
    BoardSize size;
    Position position;
    BoardScreen screen;
    LevelHistory history;  // the positions of the level since it was built
    GameServices services;
};

}  // namespace bm
