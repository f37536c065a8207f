#pragma once

#include <array>
#include <cstdint>

#include "platform/raster/surface.h"

namespace bm {

// The four looks of a button; `FrameIndex` keeps one sheet frame per look in this order.
enum class Look : int { Up = 0, Pressed = 1, Hover = 2, Disabled = 3 };

using FrameIndexTable = std::array<std::int32_t, 4>;

// The sheet frame of each look for a `ButtonKazu` value.
FrameIndexTable FrameIndexFor(std::int32_t buttonKazu);

// Where one button's frames lie in its sprite sheet: frame 0 at (left, top), the others beside
// it (muki 0) or below it (any other muki).
struct SpriteLayout {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t muki = 0;
};

// Copies frame k of the sheet onto the whole face, scaled to the face's size.
void DrawSpriteFrame(Surface& face, const Surface& sheet, const SpriteLayout& layout,
                     std::int32_t frame);

// One side of the three-dimensional edge, drawn from (x1, y1) up to, not including, (x2, y2).
struct EdgeLine {
    int x1 = 0;
    int x2 = 0;
    int y1 = 0;
    int y2 = 0;
    Color color = 0;
    int width = 1;
};

// The top, bottom, left and right edge, in this order.
using EdgeLines = std::array<EdgeLine, 4>;

// The edge colours of a look: top and left share one, bottom and right the other.
struct EdgeColors {
    Color topLeft = 0;
    Color bottomRight = 0;
};
EdgeColors EdgeColorsOf(Look look);

// The edge of a W x H face in the given colours.
EdgeLines BorderEdges(int width, int height, EdgeColors colors);

// Draws the lines in their order, so later lines win the corner pixels they share.
void DrawEdges(Surface& face, const EdgeLines& edges);

}  // namespace bm
