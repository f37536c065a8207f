#pragma once

#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "game/board.h"
#include "game/game_state.h"
#include "game/level.h"
#include "game/move.h"
#include "util/random.h"

namespace bm::test {

// The game as it stands when `level` has just been built.
inline Game BuiltLevel(int level) {
    Game game;
    Progress progress;
    progress.CurrentLevel = level;
    BuildLevel(game, progress);
    return game;
}

// A level of each block set and each number of columns in use, the first one met from level 1
// up, with the extra levels open.
inline std::vector<int> LevelsOfEachShape() {
    std::vector<int> levels;
    std::set<std::pair<int, int>> seen;
    Game game;
    Progress progress;
    progress.BonusLevelCount = kBonusLevels;
    for (int level = 1; level <= LastLevel(kBonusLevels); ++level) {
        progress.CurrentLevel = level;
        BuildLevel(game, progress);
        int columns = 0;
        for (int column = 0; column < kBoardColumns; ++column) {
            if (game.position.Board.At(kBoardRows - 1, column) != 0) columns = column + 1;
        }
        if (seen.insert({game.position.BlockSet, columns}).second) levels.push_back(level);
    }
    return levels;
}

// A board of `columns` stacks, each 0 to `height` blocks of values 1 to `values`, all drawn from
// the game's generator.
inline Board RandomBoard(RandomGenerator& random, int columns, int height, int values) {
    Board board;
    for (int column = 0; column < columns; ++column) {
        const int blocks = RandomIndex(random, height);
        for (int i = 0; i < blocks; ++i) {
            board.Set(kBoardRows - 1 - i, column, RandomUpTo(random, values));
        }
    }
    return board;
}

// One move by the game's own steps: the equal blocks of the cell's row break and the columns
// fall. False, with the board untouched, when the press is no move.
inline bool PlayMove(Board& board, const BoardSize& size, Cell cell) {
    Position position;
    position.Board = board;
    position.BlocksLeft = board.CountBlocks();
    const MoveResult move = ResolveMove(position, size, cell);
    if (move.IsMove()) board = move.after.Board;
    return move.IsMove();
}

// The cells that make a move: one per row and value, the leftmost.
inline std::vector<Cell> OpenMoves(const Board& board, const BoardSize& size) {
    std::vector<Cell> moves;
    for (int row = 0; row <= size.MaxRow; ++row) {
        for (int column = 0; column <= size.MaxColumn; ++column) {
            const int value = board.At(row, column);
            if (value == 0) continue;
            const std::vector<int> equal = EqualBlocksInRow(board, size, {column, row});
            if (equal.size() >= 2 && equal.front() == column) moves.push_back({column, row});
        }
    }
    return moves;
}

// Whether a board can be emptied, trying every move by the game's own steps with no rule to cut
// the search short; boards already proven lost are remembered whole.
class ExhaustiveSearch {
  public:
    explicit ExhaustiveSearch(BoardSize size) : size_(size) {}

    bool Winnable(const Board& board) {
        if (board.CountBlocks() == 0) return true;
        const std::string key = Key(board);
        if (lost_.contains(key)) return false;
        for (const Cell& move : OpenMoves(board, size_)) {
            Board next = board;
            PlayMove(next, size_, move);
            if (Winnable(next)) return true;
        }
        lost_.insert(key);
        return false;
    }

    std::size_t LostBoards() const { return lost_.size(); }

  private:
    std::string Key(const Board& board) const {
        std::string key;
        for (int row = 0; row <= size_.MaxRow; ++row) {
            for (int column = 0; column <= size_.MaxColumn; ++column) {
                key += static_cast<char>(board.At(row, column));
            }
        }
        return key;
    }

    BoardSize size_;
    std::unordered_set<std::string> lost_;
};

}  // namespace bm::test
