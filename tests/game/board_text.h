#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/board.h"

namespace bm::test {

// A board written as text rows, the last row given being the bottom row: "." is empty, "1" to
// "9" a block, "A" a 10. Rows above the first given row are empty.
inline Board BoardFromRows(const std::vector<std::string_view>& rows) {
    Board board;
    const int top = kBoardRows - static_cast<int>(rows.size());
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        for (int column = 0; column < static_cast<int>(rows[i].size()); ++column) {
            const char c = rows[i][column];
            if (c != '.') board.Set(top + i, column, c == 'A' ? 10 : c - '0');
        }
    }
    return board;
}

// The bottom `count` rows of the first `columns` columns, in the form BoardFromRows reads.
inline std::vector<std::string> RowsOf(const Board& board, int count, int columns) {
    std::vector<std::string> rows;
    for (int row = kBoardRows - count; row < kBoardRows; ++row) {
        std::string text;
        for (int column = 0; column < columns; ++column) {
            const int value = board.At(row, column);
            text += value == 0 ? '.' : value == 10 ? 'A' : static_cast<char>('0' + value);
        }
        rows.push_back(text);
    }
    return rows;
}

}  // namespace bm::test
