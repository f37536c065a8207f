#pragma once

#include <array>
#include <cstdint>

namespace bm {

// Rows 0 (top) to 10 (bottom), columns 0 to 7; each cell is 96 x 48 pixels on the board surface.
inline constexpr int kBoardRows = 11;
inline constexpr int kBoardColumns = 8;
inline constexpr int kCellWidth = 96;
inline constexpr int kCellHeight = 48;
// Block values run from 1 to 10; 0 is an empty cell.
inline constexpr std::int32_t kHighestBlockValue = 10;

struct Cell {
    int column = 0;
    int row = 0;

    bool operator==(const Cell&) const = default;
};

// The playing field. In every column the blocks stand in one unbroken run ending on the bottom
// row; level building and the fall after a move keep it so.
class Board {
  public:
    // 0 for a cell outside the grid, so a position off the board reads as empty.
    std::int32_t At(int row, int column) const;
    // Throws std::out_of_range for a cell outside the grid or a value outside 0 to 10.
    void Set(int row, int column, std::int32_t value);
    void Clear() { cells_ = {}; }
    int CountBlocks() const;

    bool operator==(const Board&) const = default;

  private:
    static bool Inside(int row, int column);

    std::array<std::array<std::int32_t, kBoardColumns>, kBoardRows> cells_{};
};

}  // namespace bm
