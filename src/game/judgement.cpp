/*
 * Decides by counting, without any search, whether a position is already lost. One pass over the
 * grid tallies the values, then the rules run in turn, each only while those before it found
 * nothing, so the doomed cells come from a single rule. A position that no rule catches can still
 * be unwinnable. Judging only reads the position; the lock is put on in a separate step that never
 * takes it off, so callers release it before judging anew.
 */
#include "game/judgement.h"

#include <array>

namespace bm {
namespace {

// Counts per value; the tables have room for values up to 20.
constexpr int kValueSlots = 21;

struct ValueCounts {
    std::array<int, kValueSlots> count{};
    std::array<Cell, kValueSlots>
        last{};  // the last cell seen, columns from the left, rows from the top
};

ValueCounts CountValues(const Position& position, const BoardSize& size) {
    ValueCounts counts;
    for (int column = 0; column <= size.MaxColumn; ++column) {
        for (int row = 0; row <= size.MaxRow; ++row) {
            const int value = position.Board.At(row, column);
            // Empty cells are tallied in slot 0, which the rules skip by starting at value 1. The
            // index is not checked, so a board value must lie in 0 to 20.
            ++counts.count[value];
            counts.last[value] = {column, row};
        }
    }
    return counts;
}

int CountInColumn(const Position& position, const BoardSize& size, int value, int column) {
    int count = 0;
    for (int row = 0; row <= size.MaxRow; ++row) count += position.Board.At(row, column) == value;
    return count;
}

void AddColumnCells(const Position& position, const BoardSize& size, int value, int column,
                    std::vector<Cell>& cells) {
    for (int row = 0; row <= size.MaxRow; ++row) {
        if (position.Board.At(row, column) == value) cells.push_back({column, row});
    }
}

// A value that occurs once can never pair.
void LoneBlock(const ValueCounts& counts, Judgement& judgement) {
    for (int value = 1; value < kValueSlots; ++value) {
        if (counts.count[value] == 1) {
            judgement.DoomedCells.push_back(counts.last[value]);
            judgement.found = value;
            return;
        }
    }
}

// Blocks of one column never share a row, and columns never mix.
void OneColumnValue(const Position& position, const BoardSize& size, const ValueCounts& counts,
                    Judgement& judgement) {
    for (int value = 1; value < kValueSlots; ++value) {
        if (counts.count[value] == 0) continue;
        for (int column = 0; column <= size.MaxColumn; ++column) {
            // All blocks of the value stand in this column exactly when the column's count equals
            // the total. The loop goes on after a match, so several such values may add cells, and
            // found keeps the last of them.
            if (CountInColumn(position, size, value, column) != counts.count[value]) continue;
            AddColumnCells(position, size, value, column, judgement.DoomedCells);
            judgement.found = value;
        }
    }
}

// Each break of a value removes at most one block of its fullest column and at least one
// elsewhere, so a fullest column holding more than all the others together never empties.
void OutnumberedColumn(const Position& position, const BoardSize& size, const ValueCounts& counts,
                       Judgement& judgement) {
    for (int value = 1; value < kValueSlots; ++value) {
        if (counts.count[value] == 0) continue;
        int best = 0;
        int inBest = -1;
        for (int column = 0; column <= size.MaxColumn; ++column) {
            const int inColumn = CountInColumn(position, size, value, column);
            if (inColumn > inBest) {
                best = column;
                inBest = inColumn;
            }
        }
        // Three blocks in one column against two elsewhere give 3 - 2 = 1, which is lost; two
        // against two give 0 and pass.
        if (inBest - (counts.count[value] - inBest) <= 0) continue;
        AddColumnCells(position, size, value, best, judgement.DoomedCells);
        judgement.found = value;
    }
}

bool RowHasPair(const Position& position, const BoardSize& size, int row) {
    for (int column = 0; column <= size.MaxColumn; ++column) {
        const int value = position.Board.At(row, column);
        // Without this, two empty cells in a row would pass for a pair.
        if (value == 0) continue;
        for (int other = column + 1; other <= size.MaxColumn; ++other) {
            if (position.Board.At(row, other) == value) return true;
        }
    }
    return false;
}

void NoMove(const Position& position, const BoardSize& size, Judgement& judgement) {
    // An empty board has no pair either, but it is won, so it must not reach the scan below.
    if (position.BlocksLeft <= 0) return;
    for (int row = 0; row <= size.MaxRow; ++row) {
        if (RowHasPair(position, size, row)) return;
    }
    for (int row = 0; row <= size.MaxRow; ++row) {
        for (int column = 0; column <= size.MaxColumn; ++column) {
            if (position.Board.At(row, column) != 0) judgement.DoomedCells.push_back({column, row});
        }
    }
    // Here 1 only marks the position as lost; it names no block value, unlike in the other rules.
    judgement.found = 1;
}

}  // namespace

Judgement JudgeBoard(const Position& position, const BoardSize& size) {
    const ValueCounts counts = CountValues(position, size);
    Judgement judgement;
    LoneBlock(counts, judgement);
    if (!judgement.Lost()) OneColumnValue(position, size, counts, judgement);
    if (!judgement.Lost()) OutnumberedColumn(position, size, counts, judgement);
    if (!judgement.Lost()) NoMove(position, size, judgement);
    return judgement;
}

void GameOver(BoardScreen& screen) {
    screen.BoardLocked = true;
}

Judgement JudgeAndLock(Game& game) {
    Judgement judgement = JudgeBoard(game.position, game.size);
    if (judgement.Lost()) GameOver(game.screen);
    return judgement;
}

}  // namespace bm
