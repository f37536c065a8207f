// The map's grid: where each level's cell lies, how the cursor steps, and cells whose looks tell
// the standings apart by their marks alone.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "screens/progress_grid.h"

namespace bm {
namespace {

// Checks the map grid's arithmetic and its cell drawing. Levels are taken to rectangles and pages
// and back through LevelAtGridPixel, and StepCursor is run over a table of single moves. The
// drawing tests use CellOf, which paints one cell on a surface of its own, and MarkOf, which
// reduces that surface to a pattern of booleans, so cells can be compared by shape and by fill
// separately. The expected figures rest on 25 levels to a row and 500 to a page.
TEST(ProgressGrid, EveryLevelIsFoundAgainAtItsCellsPixelsOnItsPage) {
    for (int level = 1; level <= kAllLevels; ++level) {
        const Rect cell = MapCellRect(level);
        const int page = PageOfLevel(level);
        // Right() and Bottom() lie one past the cell, so the corners tested are its first and last
        // pixels; a rounding slip at either edge would give a neighbour's level.
        for (const Point p :
             {Point{cell.left, cell.top}, Point{cell.Right() - 1, cell.Bottom() - 1}})
            ASSERT_EQ(LevelAtGridPixel(page, p.x, p.y), level) << "level " << level;
    }
    EXPECT_EQ(MapCellRect(26), (Rect{0, kMapCellHeight, kMapCellWidth, kMapCellHeight}));
    EXPECT_EQ(PageOfLevel(500), 0);
    EXPECT_EQ(PageOfLevel(501), 1);
    // The last cell of the second page has no level; nor has anything outside the grid.
    EXPECT_EQ(LevelAtGridPixel(1, kMapGridWidth - 1, kMapGridHeight - 1), std::nullopt);
    EXPECT_EQ(LevelAtGridPixel(0, -1, 0), std::nullopt);
    EXPECT_EQ(LevelAtGridPixel(0, kMapGridWidth, 0), std::nullopt);
    EXPECT_EQ(LevelAtGridPixel(0, 0, kMapGridHeight), std::nullopt);
}

struct StepCase {
    int from;
    MapStep step;
    int to;
};

TEST(ProgressGrid, TheCursorStepsByALevelARowOrAPageAndNeverLeavesTheLevels) {
    // A row step that would leave the levels does not move at all: 980 + 25 = 1005 stays at 980,
    // while 974 + 25 = 999 is taken. A page step is cut to the nearest end instead: 600 + 500
    // gives 999 and 300 - 500 gives 1.
    const StepCase kCases[] = {
        {30, MapStep::Next, 31},      {30, MapStep::Previous, 29},   {30, MapStep::RowDown, 55},
        {30, MapStep::RowUp, 5},      {25, MapStep::Next, 26},       {26, MapStep::Previous, 25},
        {500, MapStep::Next, 501},    {480, MapStep::RowDown, 505},  {1, MapStep::Previous, 1},
        {999, MapStep::Next, 999},    {10, MapStep::RowUp, 10},      {980, MapStep::RowDown, 980},
        {974, MapStep::RowDown, 999}, {120, MapStep::PageDown, 620}, {600, MapStep::PageDown, 999},
        {620, MapStep::PageUp, 120},  {300, MapStep::PageUp, 1},
    };
    for (const StepCase& c : kCases) {
        EXPECT_EQ(StepCursor(c.from, c.step), c.to)
            << "from " << c.from << " step " << static_cast<int>(c.step);
    }
}

const Standing kStandings[] = {Standing::NeverPlayed,     Standing::PlayedNotCleared,
                               Standing::ClearedOnce,     Standing::ClearedTwiceOrMore,
                               Standing::CannotBeCleared, Standing::Locked};

Surface CellOf(const MapCellLook& look) {
    Surface cell(kMapCellWidth, kMapCellHeight);
    DrawMapCell(cell, {0, 0}, {0, 0, kMapCellWidth, kMapCellHeight}, look);
    return cell;
}

// Which pixels differ from the cell's own fill (the colour at its middle's left edge): the mark,
// with the colours taken away.
std::vector<bool> MarkOf(const Surface& cell) {
    // The fill is read just inside the outermost pixels, which the loops below leave out; a mark
    // that covered (1, 1) would turn the pattern inside out.
    const Color fill = cell.Pixel(1, 1);
    std::vector<bool> mark;
    for (int y = 1; y < kMapCellHeight - 1; ++y) {
        for (int x = 1; x < kMapCellWidth - 1; ++x) mark.push_back(cell.Pixel(x, y) != fill);
    }
    return mark;
}

TEST(ProgressGrid, EachStandingHasAMarkOfItsOwnNotOnlyAColour) {
    std::set<std::vector<bool>> marks;
    std::set<Color> fills;
    for (const Standing standing : kStandings) {
        const Surface cell = CellOf({standing, false, false});
        marks.insert(MarkOf(cell));
        fills.insert(cell.Pixel(1, 1));
    }
    // A set drops duplicates, so its size equals the number of standings when no two are alike.
    EXPECT_EQ(marks.size(), std::size(kStandings)) << "two standings share a mark";
    EXPECT_EQ(fills.size(), std::size(kStandings)) << "two standings share a colour";
}

TEST(ProgressGrid, TheFrameAndTheCursorChangeTheCellsEdgesAndKeepItsMark) {
    for (const Standing standing : kStandings) {
        const Surface plain = CellOf({standing, false, false});
        const Surface framed = CellOf({standing, true, false});
        const Surface cursor = CellOf({standing, false, true});
        EXPECT_NE(plain.Pixel(0, 0), framed.Pixel(0, 0));
        EXPECT_NE(plain.Pixel(2, 2), cursor.Pixel(2, 2));
        EXPECT_EQ(framed.Pixel(12, 9), plain.Pixel(12, 9));
        EXPECT_EQ(cursor.Pixel(12, 9), plain.Pixel(12, 9));
    }
}

TEST(ProgressGrid, ACellDrawsNothingOutsideTheClip) {
    constexpr Color kUntouched = 0x123456;
    Surface target(3 * kMapCellWidth, 3 * kMapCellHeight, kUntouched);
    // A 7 x 6 window inside the middle cell of nine, so there is canvas on every side to catch
    // spilled pixels.
    const Rect clip{kMapCellWidth + 5, kMapCellHeight + 4, 7, 6};
    DrawMapCell(target, {kMapCellWidth, kMapCellHeight}, clip, {Standing::Locked, true, true});
    int drawn = 0;
    for (int y = 0; y < target.Height(); ++y) {
        for (int x = 0; x < target.Width(); ++x) {
            const bool inside = clip.Contains(x, y);
            if (!inside) {
                ASSERT_EQ(target.Pixel(x, y), kUntouched) << x << "," << y;
            }
            drawn += inside && target.Pixel(x, y) != kUntouched ? 1 : 0;
        }
    }
    // All 42 clipped pixels must have been painted, which also fails a cell that draws nothing.
    EXPECT_EQ(drawn, clip.width * clip.height);
}

}  // namespace
}  // namespace bm
