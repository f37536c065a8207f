/*
 * Supplies the drawing parts of a button's face. A table gives the sheet frame for each look, the
 * frame is located in the sheet and stretched over the face, and a border is built as four
 * coloured lines that are drawn afterwards. Nothing is kept between calls: the results depend on
 * the arguments alone.
 */
#include "controls/button/looks.h"

#include <cstdint>
#include <limits>

#include "platform/raster/raster.h"

namespace bm {
namespace {

constexpr Color Grey(int n) {
    return Rgb(n, n, n);
}

}  // namespace

FrameIndexTable FrameIndexFor(std::int32_t buttonKazu) {
    // up, pressed, hover, disabled
    switch (buttonKazu) {
        case 0:
            return {0, 0, 0, 0};
        case 1:
            return {0, 1, 0, 0};
        case 2:
            return {0, 1, 2, 1};
        case 3:
            return {0, 1, 2, 3};
        case 4:
            return {0, 0, 1, 0};
        case 5:
            return {1, 0, 0, 0};
        case 7:
            return {0, 2, 1, 3};
        case 8:
            return {2, 2, 2, 2};
        default:
            return {0, 2, 1, 2};  // 6, and every value the table does not name
    }
}

void DrawSpriteFrame(Surface& face, const Surface& sheet, const SpriteLayout& layout,
                     std::int32_t frame) {
    // 64-bit, so a wild frame size cannot overflow; such a source reads outside the sheet (black).
    const std::int64_t step =
        layout.muki == 0 ? std::int64_t{layout.width} * frame : std::int64_t{layout.height} * frame;
    // Frames advance along one axis only: with muki 0, left 10 and width 96, frame 2 starts at x =
    // 10 + 192 = 202 while y stays at top.
    const std::int64_t sx = layout.left + (layout.muki == 0 ? step : 0);
    const std::int64_t sy = layout.top + (layout.muki == 0 ? 0 : step);
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    // A start that does not fit an int draws nothing, and the face keeps what it held.
    if (sx < kMin || sx > kMax || sy < kMin || sy > kMax) return;
    StretchBlt(face, 0, 0, face.Width(), face.Height(), sheet, static_cast<int>(sx),
               static_cast<int>(sy), layout.width, layout.height);
}

// Light at the top left reads as raised, dark there as sunken, so pressed and disabled swap the
// two sides.
EdgeColors EdgeColorsOf(Look look) {
    switch (look) {
        case Look::Hover:
            return {Grey(255), Grey(40)};
        case Look::Pressed:
        case Look::Disabled:
            return {Grey(40), Grey(255)};
        case Look::Up:
            break;
    }
    return {Grey(240), Grey(40)};
}

EdgeLines BorderEdges(int w, int h, EdgeColors colors) {
    // The values run x1, x2, y1, y2. The left line repaints the bottom line's first pixel and the
    // right line the top line's last one.
    return {{
        {0, w, 0, 0, colors.topLeft, 1},                  // top
        {0, w, h - 1, h - 1, colors.bottomRight, 1},      // bottom
        {0, 0, 0, h, colors.topLeft, 1},                  // left
        {w - 1, w - 1, 0, h - 1, colors.bottomRight, 1},  // right
    }};
}

void DrawEdges(Surface& face, const EdgeLines& edges) {
    for (const EdgeLine& line : edges)
        DrawLine(face, line.x1, line.y1, line.x2, line.y2, line.color);
}

}  // namespace bm
