#pragma once

#include "game/game_state.h"
#include "game/game_view.h"
#include "game/judgement.h"

namespace bm {

// Brings CurrentLevel into 1 to the last open level: 0 or below wraps to the last level, past
// the last level wraps to 1.
void CorrectLevelRange(GameState& state);

// Puts CurrentLevel on the board: resets the attempt, seeds the random generator with the level
// number, chooses the block sheet and lays out the catalogue level or generates one. Nothing is
// judged yet; a window redraws the score bar and the block sheets after this.
void BuildLevel(GameState& state);

// Brings CurrentLevel into range and shows the score bar.
void WriteScore(GameState& state, GameView& view);

// BuildLevel, then the view shows the new level: its block set, the score bar and the board
// with its judgement (a lost position locks the board).
Judgement MakeMap(GameState& state, GameView& view);
Judgement MakeMap(GameState& state);

// The menu's level actions: the previous level, the same level again, the next level, each
// wrapped into the open levels.
Judgement PreviousLevel(GameState& state, GameView& view);
Judgement RestartLevel(GameState& state, GameView& view);
Judgement NextLevel(GameState& state, GameView& view);
Judgement NextLevel(GameState& state);

}  // namespace bm
