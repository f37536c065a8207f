#pragma once

#include "game/game_state.h"
#include "game/game_view.h"
#include "game/judgement.h"
#include "records/progress.h"

namespace bm {

// Brings a level number into 1 to the last open level: 0 or below wraps to the last level, past
// the last level wraps to 1.
int WrappedLevel(int level, int bonusLevelCount);
// The same for CurrentLevel.
void CorrectLevelRange(Progress& progress);

// Puts CurrentLevel on the board: resets the attempt, seeds the random generator with the level
// number, chooses the block sheet and lays out the catalogue level or generates one. Nothing is
// judged yet; a window redraws the score bar and the block sheets after this.
void BuildLevel(Game& game, Progress& progress);

// Brings CurrentLevel into range and shows the score bar.
void WriteScore(Progress& progress, GameView& view);

// BuildLevel, then the view shows the new level: its block set, the score bar and the board
// with its judgement (a lost position locks the board).
Judgement MakeMap(Game& game, Progress& progress, GameView& view);
Judgement MakeMap(Game& game, Progress& progress);

// The menu's level actions: the previous level, the same level again, the next level, each
// wrapped into the open levels.
Judgement PreviousLevel(Game& game, Progress& progress, GameView& view);
Judgement RestartLevel(Game& game, Progress& progress, GameView& view);
Judgement NextLevel(Game& game, Progress& progress, GameView& view);
Judgement NextLevel(Game& game, Progress& progress);

// Take-back: the position before the last move (after it, for redo) on the board again, with
// its blocks left and score, judged anew, so that leaving a lost position takes the lock off
// and coming back to it puts it on. What the records counted (plays, clears, best score) stays,
// and the attempt stays counted. False, with nothing shown, when there is no such position;
// after a clear the level is a new one, with nothing to take back.
bool UndoMove(Game& game, Progress& progress, GameView& view);
bool RedoMove(Game& game, Progress& progress, GameView& view);

}  // namespace bm
