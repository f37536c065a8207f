#pragma once

#include <optional>

#include "platform/geometry.h"
#include "platform/raster/surface.h"
#include "records/standings.h"

namespace bm {

// The map of progress lays the levels out in pages of 20 rows of 25 cells: levels 1 to 500 on
// the first page, 501 to 999 on the second.
inline constexpr int kMapColumns = 25;
inline constexpr int kMapRows = 20;
inline constexpr int kLevelsPerPage = kMapColumns * kMapRows;
inline constexpr int kMapPages = 2;
inline constexpr int kMapCellWidth = 24;
inline constexpr int kMapCellHeight = 18;
inline constexpr int kMapGridWidth = kMapColumns * kMapCellWidth;
inline constexpr int kMapGridHeight = kMapRows * kMapCellHeight;

// The page that holds `level`, from 0.
constexpr int PageOfLevel(int level) {
    return (level - 1) / kLevelsPerPage;
}
constexpr int FirstLevelOfPage(int page) {
    return page * kLevelsPerPage + 1;
}
// Where `level`'s cell lies on its page, in grid pixels.
Rect MapCellRect(int level);
// The level whose cell holds grid pixel (x, y) on `page`, if any.
std::optional<int> LevelAtGridPixel(int page, int x, int y);

// How a cell looks: its standing, and whether it is the level on the board (framed) and where
// the map's cursor stands.
struct MapCellLook {
    Standing standing = Standing::NeverPlayed;
    bool framed = false;
    bool cursor = false;

    bool operator==(const MapCellLook&) const = default;
};

// Draws one cell with its top-left at `at` of `target`, touching only pixels inside `clip`. Each
// standing has a mark of its own as well as a colour, so no player has to tell colours apart:
// none, hatching, one dot, two dots, a cross, a padlock.
void DrawMapCell(Surface& target, Point at, const Rect& clip, const MapCellLook& look);

// The colour between the cells.
inline constexpr Color kMapGridBackground = 0x202020;

// The map's cursor keys: one level on or back, one row down or up, one page on or back. The
// cursor stays within 1 to 999: a step that would leave it goes nowhere, except a page step,
// which stops at the end.
enum class MapStep { Next, Previous, RowDown, RowUp, PageDown, PageUp };
int StepCursor(int level, MapStep step);

}  // namespace bm
