#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/board.h"
#include "game/move.h"
#include "headless_game.h"

namespace bm::testing_game {

// One cell per distinct move: the leftmost block of each value that stands twice in its row.
std::vector<Cell> DistinctMoves(const Game& game);

// A sequence of presses, found over the pure rules, whose last press is the first to satisfy
// `goal`; the presses before it keep the board playable. Each distinct move of a position (a row
// and a value standing at least twice in it) is tried once, depth first, up to `maxPresses`.
using PressGoal = std::function<bool(const PressOutcome&)>;
std::optional<std::vector<Cell>> SearchPresses(const GameSnapshot& start, const PressGoal& goal,
                                               int maxPresses);

// The usual goals: a press that leaves a lost position, and one that clears the board.
bool LeavesLostPosition(const PressOutcome& outcome);
bool ClearsBoard(const PressOutcome& outcome);

// The whole sequence applied to a copy of `start` with the pure rules.
GameSnapshot AfterPresses(const GameSnapshot& start, const std::vector<Cell>& presses);

}  // namespace bm::testing_game
