/*
 * Plays presses on copies of a game with ApplyPress, no window involved, to find a sequence that
 * reaches a goal. DistinctMoves supplies the branches, Search tries them depth first on a fresh
 * copy for each, and AfterPresses replays a found path to give its final position.
 */
#include "press_search.h"

#include "headless_game.h"

namespace bm::testing_game {

std::vector<Cell> DistinctMoves(const Game& game) {
    std::vector<Cell> moves;
    for (int row = 0; row <= game.size.MaxRow; ++row) {
        for (int column = 0; column <= game.size.MaxColumn; ++column) {
            const int value = game.position.Board.At(row, column);
            if (value < 1) continue;
            const std::vector<int> equal =
                EqualBlocksInRow(game.position.Board, game.size, {column, row});
            // A row 3 5 3 3 gives one move, at column 0: the later 3s are not the front of their
            // group, and the 5 stands alone.
            if (equal.size() >= 2 && equal.front() == column) moves.push_back({column, row});
        }
    }
    return moves;
}

namespace {

PressOutcome Press(GameSnapshot& snapshot, Cell cell) {
    return ApplyPress(snapshot.game, snapshot.progress, cell);
}

// On success `path` keeps the winning presses; on failure it is as it was on entry.
bool Search(const GameSnapshot& state, const PressGoal& goal, int pressesLeft,
            std::vector<Cell>& path) {
    if (pressesLeft == 0) return false;
    for (const Cell cell : DistinctMoves(state.game)) {
        GameSnapshot next = state;
        const PressOutcome outcome = Press(next, cell);
        path.push_back(cell);
        // The goal is tested before playability, since a lost or cleared board may be the very
        // thing sought.
        if (goal(outcome)) return true;
        const bool playable = !outcome.cleared && !(outcome.judgement && outcome.judgement->Lost());
        if (playable && Search(next, goal, pressesLeft - 1, path)) return true;
        path.pop_back();
    }
    return false;
}

}  // namespace

std::optional<std::vector<Cell>> SearchPresses(const GameSnapshot& start, const PressGoal& goal,
                                               int maxPresses) {
    std::vector<Cell> path;
    if (!Search(start, goal, maxPresses, path)) return std::nullopt;
    return path;
}

bool LeavesLostPosition(const PressOutcome& outcome) {
    return !outcome.cleared && outcome.judgement && outcome.judgement->Lost();
}

bool ClearsBoard(const PressOutcome& outcome) {
    return outcome.cleared;
}

GameSnapshot AfterPresses(const GameSnapshot& start, const std::vector<Cell>& presses) {
    GameSnapshot state = start;
    for (const Cell cell : presses) Press(state, cell);
    return state;
}

}  // namespace bm::testing_game
