#pragma once

#include <cstddef>
#include <vector>

#include "game/board.h"

namespace bm {

// game_state.h holds a LevelHistory in its Game, so it cannot come first.
struct Position;

// The positions of the level in play since it was built, each with what the score bar shows of
// it (blocks left and score) and the press that reached it, and which of them is on the board.
// So the history is also the list of the level's presses. Undo and redo walk through the
// positions; a move made after an undo drops the positions that were ahead.
class LevelHistory {
  public:
    // A level was built: its first position is the whole history.
    void Start(const Position& built);
    // A press of `pressed` reached `reached` from the position on the board.
    void Add(const Position& reached, Cell pressed);

    // Steps back (forward) one position; false when there is none.
    bool Undo();
    bool Redo();

    // The position on the board.
    const Position& Now() const;

    // The presses since the level was built, those that redo would replay included.
    const std::vector<Cell>& Presses() const { return pressed_; }
    // How many of them reached the position on the board.
    std::size_t PressesMade() const { return current_; }

  private:
    std::vector<Position> positions_;
    // pressed_[i] reached positions_[i + 1].
    std::vector<Cell> pressed_;
    std::size_t current_ = 0;
};

}  // namespace bm
