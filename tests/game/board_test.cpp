/*
 * Pins the edges of an 11 by 8 grid holding values 0 to 10: reading outside it gives 0, while
 * writing outside it throws.
 */
#include "game/board.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace bm {
namespace {

TEST(Board, ReadsOutsideTheGridAsEmpty) {
    Board board;
    board.Set(10, 7, 10);
    board.Set(0, 0, 1);
    EXPECT_EQ(board.At(10, 7), 10);
    EXPECT_EQ(board.At(0, 0), 1);
    // The row 1 << 30 would overflow an int if multiplied by the 8 columns before a range check.
    for (const auto& [row, column] : {std::pair{-1, 0}, {0, -1}, {11, 0}, {0, 8}, {1 << 30, 3}}) {
        EXPECT_EQ(board.At(row, column), 0) << row << "," << column;
    }
    EXPECT_EQ(board.CountBlocks(), 2);
}

TEST(Board, RefusesCellsAndValuesItCannotHold) {
    Board board;
    EXPECT_THROW(board.Set(11, 0, 1), std::out_of_range);
    EXPECT_THROW(board.Set(0, 8, 1), std::out_of_range);
    EXPECT_THROW(board.Set(0, 0, 11), std::out_of_range);
    EXPECT_THROW(board.Set(0, 0, -1), std::out_of_range);
    // A refused write must leave the board unchanged.
    EXPECT_EQ(board, Board{});
}

}  // namespace
}  // namespace bm
