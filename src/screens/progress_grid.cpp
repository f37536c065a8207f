/*
 * Draws the cells of the level map and converts between level numbers, places on the grid and
 * cursor steps. Levels count from 1 and fill a page row by row; MapCellRect and LevelAtGridPixel
 * apply that layout in opposite directions and must change together. DrawMapCell paints one cell
 * from the back to the front through a pen that cuts everything to the clip, so a cell may be
 * drawn in parts.
 */
#include "screens/progress_grid.h"

#include <algorithm>

#include "platform/raster/raster.h"

namespace bm {
namespace {

// Each cell leaves a one-pixel gap on every side; the frame of the level on the board is drawn
// over the gap, the cursor inside the cell.
constexpr int kGap = 1;
constexpr int kInnerWidth = kMapCellWidth - 2 * kGap;
constexpr int kInnerHeight = kMapCellHeight - 2 * kGap;
constexpr Color kFrameColor = kWhite;
constexpr Color kCursorColor = Rgb(255, 230, 0);
constexpr Color kMarkColor = kWhite;

struct StandingLook {
    Color fill;
    Color mark;
};

// The mark of a level never played equals its fill, and DrawMark draws none for it anyway. The
// return after the switch serves only a value outside the enum.
StandingLook LookOf(Standing standing) {
    switch (standing) {
        case Standing::NeverPlayed:
            return {Rgb(88, 88, 88), Rgb(88, 88, 88)};
        case Standing::PlayedNotCleared:
            return {Rgb(214, 150, 40), Rgb(120, 76, 10)};
        case Standing::ClearedOnce:
            return {Rgb(56, 160, 72), kMarkColor};
        case Standing::ClearedTwiceOrMore:
            return {Rgb(48, 100, 208), kMarkColor};
        case Standing::CannotBeCleared:
            return {Rgb(190, 40, 40), kMarkColor};
        case Standing::Locked:
            return {Rgb(44, 44, 44), Rgb(140, 140, 140)};
    }
    return {kBlack, kBlack};
}

// Drawing that never leaves the clip: the window composes its screen band by band.
class ClippedPen {
  public:
    // Coordinates given to the pen count from origin, the cell's corner, while the clip is in the
    // target's pixels. The pen keeps a reference, so the target must outlive it.
    ClippedPen(Surface& target, Point origin, const Rect& clip)
        : target_(target), origin_(origin), clip_(clip) {}

    void Box(int x, int y, int w, int h, Color color) {
        // Every shape goes through here, which is what keeps the marks and rings inside the clip
        // too.
        const Rect area = Intersect(clip_, {origin_.x + x, origin_.y + y, w, h});
        if (!area.Empty()) FillBox(target_, area.left, area.top, area.width, area.height, color);
    }
    void Dot(int x, int y, Color color) { Box(x, y, 1, 1, color); }
    // A ring one pixel wide along the inside of the w x h box at (x, y).
    void Ring(int x, int y, int w, int h, Color color) {
        Box(x, y, w, 1, color);
        Box(x, y + h - 1, w, 1, color);
        Box(x, y, 1, h, color);
        Box(x + w - 1, y, 1, h, color);
    }

  private:
    Surface& target_;
    Point origin_;
    Rect clip_;
};

void DrawMark(ClippedPen& pen, Standing standing, Color color) {
    // The centre of the inner area, counted from the cell's corner; the marks below are placed
    // around it.
    const int cx = kGap + kInnerWidth / 2;
    const int cy = kGap + kInnerHeight / 2;
    switch (standing) {
        case Standing::NeverPlayed:
            return;
        case Standing::PlayedNotCleared:
            // Diagonal hatching, every fourth diagonal.
            for (int y = 0; y < kInnerHeight; ++y) {
                for (int x = 0; x < kInnerWidth; ++x) {
                    // Pixels with the same x + y lie on one diagonal rising to the right, so this
                    // takes the diagonals with sums 0, 4, 8 and so on.
                    if ((x + y) % 4 == 0) pen.Dot(kGap + x, kGap + y, color);
                }
            }
            return;
        case Standing::ClearedOnce:
            pen.Box(cx - 2, cy - 2, 4, 4, color);
            return;
        case Standing::ClearedTwiceOrMore:
            // The squares cover cx - 6 to cx - 3 and cx + 2 to cx + 5, leaving four pixels between
            // them.
            pen.Box(cx - 6, cy - 2, 4, 4, color);
            pen.Box(cx + 2, cy - 2, 4, 4, color);
            return;
        case Standing::CannotBeCleared:
            for (int i = 0; i < 10; ++i) {
                // Two strokes cross over ten rows: the first runs from cx - 5 rightwards, the
                // second from cx + 4 leftwards. Being two pixels wide, both span cx - 5 to cx + 5.
                pen.Box(cx - 5 + i, cy - 5 + i, 2, 1, color);
                pen.Box(cx + 4 - i, cy - 5 + i, 2, 1, color);
            }
            return;
        case Standing::Locked:
            // A padlock: its shackle over its body.
            pen.Ring(cx - 3, cy - 6, 6, 6, color);
            // Drawn after the shackle, whose bottom edge at cy - 1 disappears under the body's top
            // row.
            pen.Box(cx - 5, cy - 1, 10, 7, color);
            return;
    }
}

}  // namespace

// The place within the level's own page: the first level of each page gets index 0 and the top
// left corner. Expects a level of at least 1.
Rect MapCellRect(int level) {
    const int index = (level - 1) % kLevelsPerPage;
    return {index % kMapColumns * kMapCellWidth, index / kMapColumns * kMapCellHeight,
            kMapCellWidth, kMapCellHeight};
}

std::optional<int> LevelAtGridPixel(int page, int x, int y) {
    // Negative pixels must go before the divisions below, which round towards zero: x = -1 would
    // otherwise count as column 0.
    if (x < 0 || y < 0 || x >= kMapGridWidth || y >= kMapGridHeight) return std::nullopt;
    const int level = FirstLevelOfPage(page) + y / kMapCellHeight * kMapColumns + x / kMapCellWidth;
    // A page may have cells beyond the last level; they answer with no level.
    if (level < 1 || level > kAllLevels) return std::nullopt;
    return level;
}

void DrawMapCell(Surface& target, Point at, const Rect& clip, const MapCellLook& look) {
    ClippedPen pen(target, at, clip);
    const StandingLook colours = LookOf(look.standing);
    // Covers the gap as well, so redrawing a cell that has lost its frame wipes the old one.
    pen.Box(0, 0, kMapCellWidth, kMapCellHeight, kMapGridBackground);
    pen.Box(kGap, kGap, kInnerWidth, kInnerHeight, colours.fill);
    DrawMark(pen, look.standing, colours.mark);
    if (look.framed) {
        pen.Ring(0, 0, kMapCellWidth, kMapCellHeight, kFrameColor);
        // The second ring lies on the outermost pixels of the fill, making the frame two pixels
        // thick. The cursor's ring starts at pixel 2, just inside, so a cell can show both.
        pen.Ring(1, 1, kMapCellWidth - 2, kMapCellHeight - 2, kFrameColor);
    }
    if (look.cursor) pen.Ring(2, 2, kMapCellWidth - 4, kMapCellHeight - 4, kCursorColor);
}

// Steps by one level or one row stay put when they would leave the range, so RowUp in the first
// row does nothing. Page steps stop at the ends instead: PageUp from level 3 gives level 1.
int StepCursor(int level, MapStep step) {
    const auto within = [level](int target) {
        return target < 1 || target > kAllLevels ? level : target;
    };
    switch (step) {
        case MapStep::Next:
            return within(level + 1);
        case MapStep::Previous:
            return within(level - 1);
        case MapStep::RowDown:
            return within(level + kMapColumns);
        case MapStep::RowUp:
            return within(level - kMapColumns);
        case MapStep::PageDown:
            return std::min(level + kLevelsPerPage, kAllLevels);
        case MapStep::PageUp:
            return std::max(level - kLevelsPerPage, 1);
    }
    return level;
}

}  // namespace bm
