#pragma once

#include <cstddef>
#include <vector>

namespace bm {

// game_state.h holds a LevelHistory in its Game, so it cannot come first.
struct Position;

// The positions of the level in play since it was built, each with what the score bar shows of
// it (blocks left and score), and which of them is on the board. Undo and redo walk through
// them; a move made after an undo drops the positions that were ahead.
class LevelHistory {
  public:
    // A level was built: its first position is the whole history.
    void Start(const Position& built);
    // A move reached `reached` from the position on the board.
    void Add(const Position& reached);

    // Steps back (forward) one position; false when there is none.
    bool Undo();
    bool Redo();

    // The position on the board.
    const Position& Now() const;

  private:
    std::vector<Position> positions_;
    std::size_t current_ = 0;
};

}  // namespace bm
