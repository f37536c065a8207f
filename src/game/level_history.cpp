/*
 * Moves an index through the positions reached on a level: undo and redo shift only the index, and
 * the stored positions change when a level starts or a press is added.
 */
#include "game/level_history.h"

#include "game/game_state.h"

namespace bm {

void LevelHistory::Start(const Position& built) {
    positions_.assign(1, built);
    pressed_.clear();
    current_ = 0;
}

void LevelHistory::Add(const Position& reached, Cell pressed) {
    // After one undo from three positions, two positions and one press stay.
    positions_.resize(current_ + 1);
    pressed_.resize(current_);
    positions_.push_back(reached);
    pressed_.push_back(pressed);
    ++current_;
}

bool LevelHistory::Undo() {
    if (current_ == 0) return false;
    --current_;
    return true;
}

bool LevelHistory::Redo() {
    if (current_ + 1 >= positions_.size()) return false;
    ++current_;
    return true;
}

const Position& LevelHistory::Now() const {
    return positions_.at(current_);
}

}  // namespace bm
