#pragma once

#include <optional>
#include <vector>

#include "game/board.h"
#include "game/cheer_words.h"
#include "game/game_state.h"
#include "game/game_view.h"
#include "game/judgement.h"
#include "game/resolve_move.h"
#include "records/level_record.h"
#include "records/progress.h"

namespace bm {

// The steps of a press on the board; Press below runs them in their order.

// Whether a press of the cell counts: the board is not locked and the cell is a block of the
// grid. The window finds the cell under a pixel with BoardScreen::CellAtPixel, as for the hover.
bool PressCounts(const BoardScreen& screen, const Board& board, Cell cell);

// One broken block: counts the attempt at its first break in the level's record, empties the
// cell, and adds k (its place in the move, from 1) to Score; raises the level's best score when
// exceeded and stamps the last play with `now`.
void BreakBlock(Position& position, LevelRecord& record, Cell cell, int k,
                const LocalDateTime& now);

// Adds one clear to a level's record and returns the count before.
int CountClear(LevelRecord& record);

// The praise of a clear: three words drawn from the game's generator; the board stays locked
// until the next level is built.
CheerWordChoice GameClear(RandomGenerator& random, BoardScreen& screen);

// The ending comes with the first clear of the last uncleared level among 1 to 500, unless some
// level above 500 stands at exactly one clear.
bool EndingDue(const Progress& progress, int oldClearCount);

// After the ending screen: levels 501 to 999 open.
void Ending(Progress& progress);

// What a whole press did, for callers that need no drawing in between.
struct PressOutcome {
    int broken = 0;                      // blocks broken
    bool cleared = false;                // the board was emptied and the next level built
    bool ending = false;                 // the ending came with this clear
    std::optional<Judgement> judgement;  // the last judgement made, if any
};

// A whole press of a cell, the move ResolveMove makes of it applied step by step on the view:
//
//   nothing when the press does not count; the cell's pressed look;
//   nothing more when the press is no move; for each broken block, left to right:
//       its break shown, BreakBlock, the emptied cell and the score bar shown;
//   the position after the fall; when the board is cleared: the clear sequence, and the move
//   ends; otherwise the judgement (a lost position locks the board), the board shown, and the
//   new position added to the level's history with the pressed cell.
//
// The clear sequence: the fall and the judgement shown (an empty board is never lost), the
// clear counted, the praise (the board stays locked), a pause of 0.5 s, the ending when it is
// due, then the next level.
PressOutcome Press(Game& game, Progress& progress, GameView& view, Cell cell);

// The same with nothing shown and no time taken.
PressOutcome ApplyPress(Game& game, Progress& progress, Cell cell);

}  // namespace bm
