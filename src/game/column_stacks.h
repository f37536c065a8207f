#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/board.h"
#include "game/game_state.h"

namespace bm {

// The SplitMix64 finaliser: spreads every bit of x over the whole result.
inline std::uint64_t MixBits(std::uint64_t x) {
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// A 128-bit fingerprint of a position.
struct Fingerprint {
    std::uint64_t low = 0;
    std::uint64_t high = 0;

    bool operator==(const Fingerprint&) const = default;
};

// One move as the stacks see it: the level (0 the bottom row) and the value that breaks there,
// with the columns that hold it.
struct StackMove {
    int level = 0;
    int value = 0;
    std::uint32_t columns = 0;  // bit c for column c

    int Blocks() const;
    // The leftmost block of the move, which a press takes as well as any other.
    int FirstColumn() const;
};

// Up to this many moves are open at once: a level of eight blocks offers at most four values
// with two blocks each, and there are eleven levels.
inline constexpr int kMostMoves = 4 * kBoardRows;

struct MoveList {
    std::array<StackMove, kMostMoves> moves{};
    int count = 0;
};

// The position as the solver sees it: each column of 0 to MaxColumn a stack of values, bottom
// first, packed four bits a block. The moves never look at where a column stands, so the
// fingerprint ignores the order of the columns and positions that differ only by it meet in one
// entry of a table.
class ColumnStacks {
  public:
    // Nothing when a column has a gap or a block stands right of MaxColumn: the rules keep every
    // column an unbroken run from the bottom row, and the stacks rely on it.
    static std::optional<ColumnStacks> FromBoard(const Board& board, const BoardSize& size);

    int Columns() const { return columns_; }
    int Height(int column) const { return heights_[column]; }
    // The value at a level of a column, 0 above its top.
    int At(int column, int level) const;
    int Blocks() const { return blocks_; }
    const Fingerprint& Print() const { return print_; }

    MoveList Moves() const;
    void Apply(const StackMove& move);

    // The four rules that prove a position lost: a lone value, a value in one column only, a
    // value whose fullest column outnumbers the rest, and no move at all. The first three come
    // to one test: a value's fullest column holds more than half of its blocks.
    bool LostByRules() const;
    // The same after a move of `value`: only that value's counts changed, and a position that
    // still has blocks but no move is found by the search itself.
    bool ValueOutnumbered(int value) const;

    // Takes off every value of two blocks or more whose blocks all stand on top of their
    // columns, and again while the blocks under them make another such value. The position
    // left is winnable exactly when this one was (see the proof at the definition). Writes the
    // values taken off as the moves that clear them once everything else is gone, last move
    // first, and returns how many.
    int TakeOffTopValues(std::array<StackMove, kHighestBlockValue>& lastFirst);

  private:
    void Remove(int column, int level);
    void LowerTallest();

    static constexpr int kValues = kHighestBlockValue + 1;

    std::array<std::uint64_t, kBoardColumns> words_{};
    std::array<std::uint8_t, kBoardColumns> heights_{};
    std::array<std::array<std::uint8_t, kValues>, kBoardColumns> inColumn_{};
    std::array<std::uint8_t, kValues> count_{};
    int columns_ = 0;
    int blocks_ = 0;
    int tallest_ = 0;
    Fingerprint print_;
};

// The stack level of a board row, and back.
inline int LevelOfRow(const BoardSize& size, int row) {
    return size.MaxRow - row;
}
inline int RowOfLevel(const BoardSize& size, int level) {
    return size.MaxRow - level;
}

}  // namespace bm
