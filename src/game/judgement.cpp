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

ValueCounts CountValues(const GameState& state) {
    ValueCounts counts;
    for (int column = 0; column <= state.MaxColumn; ++column) {
        for (int row = 0; row <= state.MaxRow; ++row) {
            const int value = state.Board.At(row, column);
            ++counts.count[value];
            counts.last[value] = {column, row};
        }
    }
    return counts;
}

int CountInColumn(const GameState& state, int value, int column) {
    int count = 0;
    for (int row = 0; row <= state.MaxRow; ++row) count += state.Board.At(row, column) == value;
    return count;
}

void AddColumnCells(const GameState& state, int value, int column, std::vector<Cell>& cells) {
    for (int row = 0; row <= state.MaxRow; ++row) {
        if (state.Board.At(row, column) == value) cells.push_back({column, row});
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
void OneColumnValue(const GameState& state, const ValueCounts& counts, Judgement& judgement) {
    for (int value = 1; value < kValueSlots; ++value) {
        if (counts.count[value] == 0) continue;
        for (int column = 0; column <= state.MaxColumn; ++column) {
            if (CountInColumn(state, value, column) != counts.count[value]) continue;
            AddColumnCells(state, value, column, judgement.DoomedCells);
            judgement.found = value;
        }
    }
}

// Each break of a value removes at most one block of its fullest column and at least one
// elsewhere, so a fullest column holding more than all the others together never empties.
void OutnumberedColumn(const GameState& state, const ValueCounts& counts, Judgement& judgement) {
    for (int value = 1; value < kValueSlots; ++value) {
        if (counts.count[value] == 0) continue;
        int best = 0;
        int inBest = -1;
        for (int column = 0; column <= state.MaxColumn; ++column) {
            const int inColumn = CountInColumn(state, value, column);
            if (inColumn > inBest) {
                best = column;
                inBest = inColumn;
            }
        }
        if (inBest - (counts.count[value] - inBest) <= 0) continue;
        AddColumnCells(state, value, best, judgement.DoomedCells);
        judgement.found = value;
    }
}

bool RowHasPair(const GameState& state, int row) {
    for (int column = 0; column <= state.MaxColumn; ++column) {
        const int value = state.Board.At(row, column);
        if (value == 0) continue;
        for (int other = column + 1; other <= state.MaxColumn; ++other) {
            if (state.Board.At(row, other) == value) return true;
        }
    }
    return false;
}

void NoMove(const GameState& state, Judgement& judgement) {
    if (state.BlocksLeft <= 0) return;
    for (int row = 0; row <= state.MaxRow; ++row) {
        if (RowHasPair(state, row)) return;
    }
    for (int row = 0; row <= state.MaxRow; ++row) {
        for (int column = 0; column <= state.MaxColumn; ++column) {
            if (state.Board.At(row, column) != 0) judgement.DoomedCells.push_back({column, row});
        }
    }
    judgement.found = 1;
}

}  // namespace

Judgement JudgeBoard(const GameState& state) {
    const ValueCounts counts = CountValues(state);
    Judgement judgement;
    LoneBlock(counts, judgement);
    if (!judgement.Lost()) OneColumnValue(state, counts, judgement);
    if (!judgement.Lost()) OutnumberedColumn(state, counts, judgement);
    if (!judgement.Lost()) NoMove(state, judgement);
    return judgement;
}

void GameOver(GameState& state) {
    state.BoardLocked = true;
}

Judgement JudgeAndLock(GameState& state) {
    Judgement judgement = JudgeBoard(state);
    if (judgement.Lost()) GameOver(state);
    return judgement;
}

}  // namespace bm
