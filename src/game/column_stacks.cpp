#include "game/column_stacks.h"

#include <bit>

namespace bm {
namespace {

constexpr int kBitsPerBlock = 4;
constexpr std::uint64_t kBlockMask = 0xF;

// A column's share of the fingerprint. Shares are added, so the order of the columns does not
// count, and an empty column adds nothing: it takes no part in any move either.
Fingerprint ColumnPrint(std::uint64_t word) {
    if (word == 0) return {};
    return {MixBits(word ^ 0x6A09E667F3BCC908ull), MixBits(word ^ 0xBB67AE8584CAA73Bull)};
}

void AddPrint(Fingerprint& print, const Fingerprint& share) {
    print.low += share.low;
    print.high += share.high;
}

void SubtractPrint(Fingerprint& print, const Fingerprint& share) {
    print.low -= share.low;
    print.high -= share.high;
}

}  // namespace

int StackMove::Blocks() const {
    return std::popcount(columns);
}

int StackMove::FirstColumn() const {
    return std::countr_zero(columns);
}

std::optional<ColumnStacks> ColumnStacks::FromBoard(const Board& board, const BoardSize& size) {
    ColumnStacks stacks;
    stacks.columns_ = size.MaxColumn + 1;
    for (int column = 0; column < kBoardColumns; ++column) {
        bool gap = false;
        for (int row = size.MaxRow; row >= 0; --row) {
            const int value = board.At(row, column);
            if (value == 0) {
                gap = true;
                continue;
            }
            if (gap || column >= stacks.columns_) return std::nullopt;
            const int level = LevelOfRow(size, row);
            stacks.words_[column] |= static_cast<std::uint64_t>(value) << (kBitsPerBlock * level);
            ++stacks.heights_[column];
            ++stacks.inColumn_[column][value];
            ++stacks.count_[value];
            ++stacks.blocks_;
        }
        if (stacks.heights_[column] > stacks.tallest_) stacks.tallest_ = stacks.heights_[column];
        AddPrint(stacks.print_, ColumnPrint(stacks.words_[column]));
    }
    return stacks;
}

int ColumnStacks::At(int column, int level) const {
    return static_cast<int>((words_[column] >> (kBitsPerBlock * level)) & kBlockMask);
}

MoveList ColumnStacks::Moves() const {
    MoveList list;
    for (int level = 0; level < tallest_; ++level) {
        std::array<std::uint32_t, kValues> holders{};
        for (int column = 0; column < columns_; ++column) {
            holders[At(column, level)] |= 1u << column;
        }
        for (int value = 1; value < kValues; ++value) {
            if (std::popcount(holders[value]) >= 2) {
                list.moves[list.count++] = {level, value, holders[value]};
            }
        }
    }
    return list;
}

void ColumnStacks::Remove(int column, int level) {
    const std::uint64_t word = words_[column];
    const int shift = kBitsPerBlock * level;
    const std::uint64_t below = word & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t above = (word >> (shift + kBitsPerBlock)) << shift;
    const int value = At(column, level);
    SubtractPrint(print_, ColumnPrint(word));
    words_[column] = below | above;
    AddPrint(print_, ColumnPrint(words_[column]));
    --heights_[column];
    --inColumn_[column][value];
    --count_[value];
    --blocks_;
}

void ColumnStacks::Apply(const StackMove& move) {
    for (std::uint32_t rest = move.columns; rest != 0; rest &= rest - 1) {
        Remove(std::countr_zero(rest), move.level);
    }
    LowerTallest();
}

void ColumnStacks::LowerTallest() {
    while (tallest_ > 0) {
        bool someoneThatTall = false;
        for (int column = 0; column < columns_; ++column) {
            someoneThatTall = someoneThatTall || heights_[column] == tallest_;
        }
        if (someoneThatTall) break;
        --tallest_;
    }
}

bool ColumnStacks::ValueOutnumbered(int value) const {
    int fullest = 0;
    for (int column = 0; column < columns_; ++column) {
        if (inColumn_[column][value] > fullest) fullest = inColumn_[column][value];
    }
    return 2 * fullest > count_[value];
}

// Call the blocks taken off "high", the others "low". A high block is taken off only once every
// block above it in its column is, so it stands above every low block of its column, and its
// value has no low block. Only blocks ever leave a column, so no high block ever counts below a
// low one.
//
// A win W of the position before: drop its moves of high values. Every other move of W takes
// low blocks of one value at one level, and every low block stands at the same level at every
// step whether the high blocks are there or not; so the moves left take the same blocks in the
// position after and clear it.
//
// A win W' of the position after: played before the high blocks are taken off, it takes the
// same low blocks, since no high value is low. Then only high blocks are left; clear their
// values in the reverse of the order they were taken off. Each value's blocks then stand at the
// bottom, since below a high block there are only low blocks and blocks taken off later, all
// gone, and they lie in two columns or more, one to a column: a move clears them.
int ColumnStacks::TakeOffTopValues(std::array<StackMove, kHighestBlockValue>& lastFirst) {
    int taken = 0;
    for (bool again = true; again;) {
        again = false;
        std::array<std::uint8_t, kValues> onTop{};
        std::array<std::uint32_t, kValues> columns{};
        for (int column = 0; column < columns_; ++column) {
            if (heights_[column] == 0) continue;
            const int value = At(column, heights_[column] - 1);
            ++onTop[value];
            columns[value] |= 1u << column;
        }
        for (int value = 1; value < kValues; ++value) {
            if (count_[value] < 2 || onTop[value] != count_[value]) continue;
            for (std::uint32_t rest = columns[value]; rest != 0; rest &= rest - 1) {
                const int column = std::countr_zero(rest);
                Remove(column, heights_[column] - 1);
            }
            lastFirst[taken++] = {0, value, columns[value]};
            again = true;
        }
    }
    if (taken > 0) LowerTallest();
    return taken;
}

bool ColumnStacks::LostByRules() const {
    for (int value = 1; value < kValues; ++value) {
        if (ValueOutnumbered(value)) return true;
    }
    return blocks_ > 0 && Moves().count == 0;
}

}  // namespace bm
