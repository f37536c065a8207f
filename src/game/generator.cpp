#include "game/generator.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "util/random.h"

namespace bm {
namespace {

// Draws take positions 1 to 10: three blocks eight times in ten, two or four once each.
constexpr std::array<int, 11> kGroupSizes = {2, 3, 3, 4, 3, 2, 3, 3, 3, 3, 3};
// Passes before this one always use the bottom row; from the balancing pass on, the emptiest
// columns take the group.
constexpr int kFirstFreeRowPass = 4;
constexpr int kFirstBalancingPass = 8;

std::vector<int> ParseColumns(const std::u16string& text) {
    std::vector<int> columns;
    int value = 0;
    for (const char16_t c : text) {
        if (c == u',') {
            columns.push_back(value);
            value = 0;
        } else {
            value = value * 10 + (c - u'0');
        }
    }
    columns.push_back(value);
    return columns;
}

// Now and then a fixed, centred pattern replaces the drawn columns. All three inner draws are
// made whenever the outer one succeeds.
void FixedPattern(GameState& state, std::vector<int>& columns) {
    if (!ChancePercent(state.Random, 10)) return;
    const int middle = state.MaxColumn / 2;
    std::vector<int> pattern;
    if (ChancePercent(state.Random, 20)) pattern.insert(pattern.end(), {middle, middle + 1});
    if (ChancePercent(state.Random, 20)) pattern.insert(pattern.end(), {middle - 1, middle + 2});
    if (ChancePercent(state.Random, 20)) pattern.insert(pattern.end(), {0, 2});
    if (!pattern.empty()) columns = pattern;
}

// Late passes feed the columns that have had the fewest blocks so far.
void Balance(GameState& state, const std::vector<int>& placedCount, std::vector<int>& columns) {
    std::vector<int> order(placedCount.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return placedCount[a] < placedCount[b]; });
    int take = 4;
    if (ChancePercent(state.Random, 25)) {
        take = 2;
    } else if (ChancePercent(state.Random, 25)) {
        take = 3;
    }
    columns.assign(order.begin(), order.begin() + take);
}

bool RowIsFull(const GameState& state, int row) {
    for (int column = 0; column <= state.MaxColumn; ++column) {
        if (state.Board.At(row, column) == 0) return false;
    }
    return true;
}

int ChooseRow(GameState& state, int pass) {
    const bool bottom = ChancePercent(state.Random, 20);  // drawn in every pass
    if (pass < kFirstFreeRowPass || bottom) return state.MaxRow;
    for (int row = 0; row < state.MaxRow; ++row) {
        if (RowIsFull(state, row)) return row;
    }
    return state.MaxRow;
}

bool RowHolds(const GameState& state, int row, int value) {
    for (int column = 0; column <= state.MaxColumn; ++column) {
        if (state.Board.At(row, column) == value) return true;
    }
    return false;
}

int ChooseValue(GameState& state, int row) {
    int value = 0;
    do {
        value = RandomUpTo(state.Random, kHighestBlockValue);
    } while (RowHolds(state, row, value));
    return value;
}

void GeneratePass(GameState& state, int pass, std::vector<int>& placedCount) {
    const int groupSize = kGroupSizes[RandomUpTo(state.Random, 10)];
    std::vector<int> columns =
        ParseColumns(DistinctColumns(state.Random, state.MaxColumn, groupSize));
    FixedPattern(state, columns);
    if (pass >= kFirstBalancingPass) Balance(state, placedCount, columns);
    const int row = ChooseRow(state, pass);
    const int value = ChooseValue(state, row);
    for (const int column : columns) {
        state.BlocksLeft += InsertBlock(state.Board, row, column, value);
        ++placedCount[column];
    }
}

}  // namespace

int GeneratedMaxColumn(int level) {
    if (level <= 100) return 4;
    if (level <= 200) return 5;
    if (level <= 300) return 6;
    return 7;
}

int InsertBlock(Board& board, int row, int column, int value) {
    int change = 1;
    if (board.At(row, column) != 0) {
        if (board.At(0, column) != 0) change = 0;
        for (int j = 0; j < row; ++j) board.Set(j, column, board.At(j + 1, column));
    }
    board.Set(row, column, value);
    return change;
}

void MakeMapAuto(GameState& state) {
    state.Board.Clear();
    state.MaxColumn = GeneratedMaxColumn(state.CurrentLevel);
    state.BoardLeft = 336 - (kCellWidth * state.MaxColumn) / 2;
    std::vector<int> placedCount(state.MaxColumn + 1, 0);
    const int lastPass = std::min(state.CurrentLevel / 10 + 5, state.MaxColumn * 3);
    for (int pass = 0; pass <= lastPass; ++pass) GeneratePass(state, pass, placedCount);
}

}  // namespace bm
