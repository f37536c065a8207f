#include "game/board_screen.h"

#include <cstdint>

namespace bm {

Cell BoardScreen::CellAtPixel(int x, int y) const {
    // In 64 bits: a pixel far left of the board must not overflow the subtraction.
    const std::int64_t column = (std::int64_t{x} - BoardLeft) / kCellWidth;
    return {static_cast<int>(column), y / kCellHeight};
}

}  // namespace bm
