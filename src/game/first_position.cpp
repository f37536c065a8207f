/*
 * Builds the level in a throwaway game with its own progress and lets the solver search that
 * position; only a Lost verdict within the budget gives true.
 */
#include "game/first_position.h"

#include "game/game_state.h"
#include "game/level.h"
#include "records/progress.h"

namespace bm {

bool CannotBeClearedFromTheStart(Solver& solver, int level) {
    Game game;
    Progress progress;
    // Without the bonus levels in range, BuildLevel could wrap a high number to level 1.
    progress.BonusLevelCount = kBonusLevels;
    progress.CurrentLevel = level;
    BuildLevel(game, progress);
    return solver.Solve(game.position.Board, game.size, kFirstPositionBudget).verdict ==
           SolveVerdict::Lost;
}

bool SolverProvesUnclearable(int level) {
    Solver solver(kFirstPositionTableBytes);
    return CannotBeClearedFromTheStart(solver, level);
}

}  // namespace bm
