/*
 * Builds a random level out of small groups of equal blocks. MakeMapAuto clears the board, sets
 * its width and place, then runs the passes; each picks columns, a row and a value that row lacks,
 * and puts the value into the picked columns. The passes share placedCount, which the late ones
 * use to even out the columns. Adding, dropping or reordering a random draw changes everything
 * drawn after it.
 */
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

// Expects digits and commas only, unchecked: "0,3" gives 0 and 3, and an empty text still gives
// column 0.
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
void FixedPattern(Game& game, std::vector<int>& columns) {
    if (!ChancePercent(game.services.Random, 10)) return;
    const int middle = game.size.MaxColumn / 2;
    std::vector<int> pattern;
    if (ChancePercent(game.services.Random, 20))
        pattern.insert(pattern.end(), {middle, middle + 1});
    if (ChancePercent(game.services.Random, 20))
        pattern.insert(pattern.end(), {middle - 1, middle + 2});
    if (ChancePercent(game.services.Random, 20)) pattern.insert(pattern.end(), {0, 2});
    if (!pattern.empty()) columns = pattern;
}

// Late passes feed the columns that have had the fewest blocks so far.
void Balance(Game& game, const std::vector<int>& placedCount, std::vector<int>& columns) {
    std::vector<int> order(placedCount.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return placedCount[a] < placedCount[b]; });
    int take = 4;
    // The second draw happens only when the first fails, so two columns come up in 25% of cases,
    // three in 18.75% and four in the rest.
    if (ChancePercent(game.services.Random, 25)) {
        take = 2;
    } else if (ChancePercent(game.services.Random, 25)) {
        take = 3;
    }
    columns.assign(order.begin(), order.begin() + take);
}

bool RowIsFull(const Game& game, int row) {
    for (int column = 0; column <= game.size.MaxColumn; ++column) {
        if (game.position.Board.At(row, column) == 0) return false;
    }
    return true;
}

int ChooseRow(Game& game, int pass) {
    const bool bottom = ChancePercent(game.services.Random, 20);  // drawn in every pass
    if (pass < kFirstFreeRowPass || bottom) return game.size.MaxRow;
    // Takes the highest full row. In a full row every picked column has a block to push up, so the
    // new one never hangs over a gap.
    for (int row = 0; row < game.size.MaxRow; ++row) {
        if (RowIsFull(game, row)) return row;
    }
    return game.size.MaxRow;
}

bool RowHolds(const Game& game, int row, int value) {
    for (int column = 0; column <= game.size.MaxColumn; ++column) {
        if (game.position.Board.At(row, column) == value) return true;
    }
    return false;
}

// A row can show MaxColumn + 1 different values, so kHighestBlockValue must be larger than that or
// the loop might not end.
int ChooseValue(Game& game, int row) {
    int value = 0;
    do {
        value = RandomUpTo(game.services.Random, kHighestBlockValue);
    } while (RowHolds(game, row, value));
    return value;
}

void GeneratePass(Game& game, int pass, std::vector<int>& placedCount) {
    const int groupSize = kGroupSizes[RandomUpTo(game.services.Random, 10)];
    std::vector<int> columns =
        ParseColumns(DistinctColumns(game.services.Random, game.size.MaxColumn, groupSize));
    FixedPattern(game, columns);
    if (pass >= kFirstBalancingPass) Balance(game, placedCount, columns);
    const int row = ChooseRow(game, pass);
    const int value = ChooseValue(game, row);
    for (const int column : columns) {
        game.position.BlocksLeft += InsertBlock(game.position.Board, row, column, value);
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

// Returns how many blocks the board gained. An occupied cell first shifts its column up by one
// from `row`, copying from the top down so that nothing is overwritten before it has moved; a
// block already in row 0 is lost, which makes the gain 0.
int InsertBlock(Board& board, int row, int column, int value) {
    int change = 1;
    if (board.At(row, column) != 0) {
        if (board.At(0, column) != 0) change = 0;
        for (int j = 0; j < row; ++j) board.Set(j, column, board.At(j + 1, column));
    }
    board.Set(row, column, value);
    return change;
}

void MakeMapAuto(Game& game, int level) {
    // BlocksLeft is not reset here and the passes add to it, so it must be 0 on entry.
    game.position.Board.Clear();
    game.size.MaxColumn = GeneratedMaxColumn(level);
    // Keeps the board's centre in the same place for every width.
    game.screen.BoardLeft = 336 - (kCellWidth * game.size.MaxColumn) / 2;
    std::vector<int> placedCount(game.size.MaxColumn + 1, 0);
    // Level 42 gets min(4 + 5, 4 * 3) = 9, hence ten passes, as the loop includes the last; level
    // 450 is capped at 7 * 3 = 21.
    const int lastPass = std::min(level / 10 + 5, game.size.MaxColumn * 3);
    for (int pass = 0; pass <= lastPass; ++pass) GeneratePass(game, pass, placedCount);
}

}  // namespace bm
