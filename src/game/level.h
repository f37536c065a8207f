#pragma once

#include "game/game_state.h"
#include "game/judgement.h"

namespace bm {

// Brings CurrentLevel into 1 to the last open level: 0 or below wraps to the last level, past
// the last level wraps to 1.
void CorrectLevelRange(GameState& state);

// Puts CurrentLevel on the board: resets the attempt, seeds the random generator with the level
// number, chooses the block sheet and lays out the catalogue level or generates one. Nothing is
// judged yet; a window redraws the score bar and the block sheets after this.
void BuildLevel(GameState& state);

// BuildLevel followed by the judgement of the new position (a lost one locks the board).
Judgement MakeMap(GameState& state);

// The next-level action: CurrentLevel + 1, wrapped into range, then MakeMap.
Judgement NextLevel(GameState& state);

}  // namespace bm
