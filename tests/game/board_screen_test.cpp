// One BoardLeft for drawing, press and hover: the cell a pixel finds is the cell drawn there.
#include "game/board_screen.h"

#include <gtest/gtest.h>

#include <limits>

namespace bm {
namespace {

TEST(BoardScreen, EveryPixelOfADrawnCellFindsThatCell) {
    for (const int left : {0, 144, 192, 240}) {
        const BoardScreen screen{.BoardLeft = left};
        for (const Cell cell : {Cell{0, 0}, Cell{3, 10}, Cell{7, 5}}) {
            const int x = screen.CellX(cell.column);
            const int y = BoardScreen::CellY(cell.row);
            for (const int dx : {0, kCellWidth - 1}) {
                for (const int dy : {0, kCellHeight - 1}) {
                    EXPECT_EQ(screen.CellAtPixel(x + dx, y + dy), cell)
                        << "left " << left << ", pixel (" << x + dx << ", " << y + dy << ")";
                }
            }
        }
    }
}

struct PixelCase {
    int x;
    int y;
    Cell cell;
};

TEST(BoardScreen, ColumnsLeftOfTheBoardAreTruncatedTowardZero) {
    const BoardScreen screen{.BoardLeft = 144};
    const PixelCase cases[] = {
        {.x = 144, .y = 0, .cell = {0, 0}},
        {.x = 143, .y = 0, .cell = {0, 0}},  // up to 95 pixels left of column 0: still column 0
        {.x = 49, .y = 0, .cell = {0, 0}},
        {.x = 48, .y = 0, .cell = {-1, 0}},
        {.x = 240, .y = 527, .cell = {1, 10}},
        {.x = 767, .y = 528, .cell = {6, 11}},  // below the grid: a row outside it
        {.x = std::numeric_limits<int>::min(), .y = 0, .cell = {-22369622, 0}},
    };
    for (const PixelCase& c : cases) {
        EXPECT_EQ(screen.CellAtPixel(c.x, c.y), c.cell) << c.x << ", " << c.y;
    }
}

}  // namespace
}  // namespace bm
