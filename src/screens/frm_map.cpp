/*
 * Shows the records as a paged grid of cells with two lines of text below, and passes a chosen
 * level to the PlayLevel_ callback. Records are read through a reference, so the map sees changes
 * but repaints them only when Update is called. LookOf turns a level's record, the board's level
 * and the cursor into a cell look; MapGrid keeps the looks of all pages and draws the page on
 * show. Keys and clicks go through MoveCursor and Choose, while pointing at a cell changes the
 * figures line alone.
 */
#include "screens/frm_map.h"

#include <algorithm>
#include <string>

#include "platform/input.h"
#include "platform/placement.h"
#include "platform/raster/raster.h"
#include "platform/window_system.h"
#include "util/cp932.h"

namespace bm {
namespace {

// One size for all the map's text: each size of a face the map alone uses costs it about 300 kB.
constexpr char16_t kFace[] = u"MS UI Gothic";
constexpr double kPoints = 9;
constexpr Color kLineColor = kWhite;
constexpr Color kRowNumberColor = Rgb(176, 176, 176);

constexpr int kMargin = 8;
constexpr int kLineHeight = 20;
// Below the grid the figures take pixels 6 to 26 and the totals 28 to 48, within the 54 that
// kHeight allows there; a taller line needs a larger kHeight too.
constexpr int kFiguresTop = frmMap::kGridTop + kMapGridHeight + 6;
constexpr int kTotalsTop = kFiguresTop + kLineHeight + 2;

std::u16string Number(std::int64_t value) {
    return FromUtf8(std::to_string(value));
}

// A label redraws on every caption set: the map sets them after every move of the game.
void ShowCaption(Label& line, std::u16string caption) {
    if (line.Caption() != caption) line.SetCaption(std::move(caption));
}

// The date of a time stamp ("yyyy/mm/dd" of "yyyy/mm/dd(aaa) hh:mm:ss"), or the sign for none.
std::u16string DateOf(const std::u16string& stamp, Language language) {
    if (stamp.empty()) return std::u16string(Text(TextId::MapNoDate, language));
    return stamp.substr(0, 10);
}

}  // namespace

MapGrid::MapGrid(Element& parent, Rect bounds) : Element(&parent, bounds) {}

void MapGrid::ShowPage(int page) {
    if (page == page_) return;
    page_ = page;
    Invalidate();
}

// The look is kept even when the level is on another page, so turning the page needs a repaint but
// no new looks.
void MapGrid::SetLook(int level, const MapCellLook& look) {
    MapCellLook& kept = looks_[static_cast<std::size_t>(level)];
    if (kept == look) return;
    kept = look;
    if (PageOfLevel(level) == page_) Invalidate(MapCellRect(level));
}

// Draws from the kept looks alone. The clip and the origin are in the screen's coordinates, so the
// origin is taken off to find rows and added back to place cells.
void MapGrid::Compose(Surface& screen, Point origin, const Rect& clip) const {
    const Rect area = Intersect(clip, {origin.x, origin.y, Width(), Height()});
    if (area.Empty()) return;
    FillBox(screen, area.left, area.top, area.width, area.height, kMapGridBackground);
    // Only the rows the clip reaches: the window composes in bands.
    const int firstRow = (area.top - origin.y) / kMapCellHeight;
    // The bottom edge lies just past the area, hence the minus 1: an area ending exactly on a
    // row's edge does not draw the row after it.
    const int lastRow = std::min(kMapRows - 1, (area.Bottom() - 1 - origin.y) / kMapCellHeight);
    const int firstLevel = FirstLevelOfPage(page_);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = 0; column < kMapColumns; ++column) {
            const int level = firstLevel + row * kMapColumns + column;
            // Levels rise along the rows, so the first number past the end means that the rest of
            // the page is empty too.
            if (level > kAllLevels) return;
            const Rect cell = MapCellRect(level);
            DrawMapCell(screen, {origin.x + cell.left, origin.y + cell.top}, area, Look(level));
        }
    }
}

frmMap::frmMap(WindowSystem& system, const Progress& progress, const Surface& PicEnd,
               const Window& over, Language language, std::function<void(int level)> PlayLevel)
    : Window(system, {0, 0, kWidth, kHeight}, kBackground),
      titleStrip(*this, kWidth, PicEnd),
      picGrid(*this, {kGridLeft, kGridTop, kMapGridWidth, kMapGridHeight}),
      lbRowNumbers([this](int) { return std::make_unique<Label>(*this); }),
      lbFigures(*this),
      lbTotals(*this),
      progress_(progress),
      over_(over),
      language_(language),
      PlayLevel_(std::move(PlayLevel)) {
    SetCaption(TextWith(TextId::WindowTitle, language, Text(TextId::MapTitle, language)));
    SetShowInTaskbar(false);
    // A dialog of the main window: the desktop keeps it in front of it.
    SetOwner(&over);
    SetKeyPreview(true);
    PlaceForm(*this, kWidth, kHeight, false, -1, -1);
    titleStrip.WriteTitle(Text(TextId::MapTitle, language_), kPoints);
    titleStrip.ShowCloseButton();
    for (int row = 0; row < kMapRows; ++row) {
        SetUpLine(lbRowNumbers.Load(row), {kMargin, kGridTop + row * kMapCellHeight + 3,
                                           kGridLeft - kMargin - 2, kMapCellHeight - 3});
        lbRowNumbers[row].SetForeColor(kRowNumberColor);
    }
    const int lineWidth = kWidth - 2 * kMargin;
    SetUpLine(lbFigures, {kMargin, kFiguresTop, lineWidth, kLineHeight});
    SetUpLine(lbTotals, {kMargin, kTotalsTop, lineWidth, kLineHeight});
    // The grid is on page 0 already and ignores this; the call is needed to fill in the row
    // numbers.
    ShowPage(0);

    Events().KeyDown.Connect([this](KeyArgs& args) { Form_KeyDown(args); });
    picGrid.Events().MouseMove.Connect([this](const MouseArgs& m) { picGrid_MouseMove(m.x, m.y); });
    picGrid.Events().MouseDown.Connect([this](const MouseArgs& m) { picGrid_MouseDown(m.x, m.y); });
    // The window manager's close button closes the map only, as its own button does.
    CloseRequested.Connect([this] { Close(); });
}

void frmMap::SetUpLine(Label& line, Rect at) {
    line.Font().SetName(kFace);
    line.Font().SetSize(kPoints);
    line.SetForeColor(kLineColor);
    line.SetTransparent(true);
    line.Move(at.left, at.top, at.width, at.height);
    line.SetVisible(true);
}

// The cursor is set before Update so that the cell it was on when the map closed loses its mark in
// that pass. MoveCursor then turns to the right page and replaces the figures, and Show comes
// last, when all is in place.
void frmMap::OpenAnew() {
    PlaceForm(*this, kWidth, kHeight, false, over_.Left() + (over_.Width() - kWidth) / 2,
              over_.Top() + (over_.Height() - kHeight) / 2);
    cursor_ = progress_.CurrentLevel;
    Update();
    MoveCursor(progress_.CurrentLevel);
    Show();
}

void frmMap::Update() {
    PresentHold hold(*this);
    // Goes through all levels, not just the page on show, as a change can unlock levels elsewhere;
    // SetLook skips the cells that stay the same.
    for (int level = 1; level <= kAllLevels; ++level) picGrid.SetLook(level, LookOf(level));
    ShowFigures(shown_);
    ShowTotals();
}

// The answer is kept for the map's life. For a level already cleared the cell and the totals stay
// as they are; for a regular one not cleared, the count left before the ending drops by one.
void frmMap::MarkCannotBeCleared(int level) {
    cannotBeCleared_.set(static_cast<std::size_t>(level));
    PresentHold hold(*this);
    picGrid.SetLook(level, LookOf(level));
    if (shown_ == level) ShowFigures(level);
    ShowTotals();
}

MapCellLook frmMap::LookOf(int level) const {
    return {StandingOf(progress_, level, cannotBeCleared_), level == progress_.CurrentLevel,
            level == cursor_};
}

void frmMap::Form_KeyDown(KeyArgs& args) {
    const auto step = [this](MapStep how) { MoveCursor(StepCursor(cursor_, how)); };
    switch (args.keyCode) {
        case key::kEscape:
            return Close();
        case key::kReturn:
            return Choose(cursor_);
        case key::kRight:
            return step(MapStep::Next);
        case key::kLeft:
            return step(MapStep::Previous);
        case key::kDown:
            return step(MapStep::RowDown);
        case key::kUp:
            return step(MapStep::RowUp);
        case key::kPageDown:
            return step(MapStep::PageDown);
        case key::kPageUp:
            return step(MapStep::PageUp);
        default:
            return;
    }
}

// The cursor stays where it is: with the cursor on 5 and the pointer over 12, the line shows 12
// but Return plays 5. Off the cells, the last figures remain.
void frmMap::picGrid_MouseMove(int x, int y) {
    if (const std::optional<int> level = LevelAtGridPixel(picGrid.Page(), x, y))
        ShowFigures(*level);
}

void frmMap::picGrid_MouseDown(int x, int y) {
    const std::optional<int> level = LevelAtGridPixel(picGrid.Page(), x, y);
    if (!level) return;
    // A click on a locked level still moves the cursor there and shows that it is locked; Choose
    // then does nothing.
    MoveCursor(*level);
    Choose(*level);
}

void frmMap::MoveCursor(int level) {
    PresentHold hold(*this);
    const int before = cursor_;
    // Changed before the looks are made, since LookOf compares with cursor_: the old cell then
    // comes out unmarked and the new one marked.
    cursor_ = level;
    picGrid.SetLook(before, LookOf(before));
    ShowPage(PageOfLevel(level));
    picGrid.SetLook(level, LookOf(level));
    ShowFigures(level);
}

void frmMap::ShowPage(int page) {
    picGrid.ShowPage(page);
    for (int row = 0; row < kMapRows; ++row) {
        const int first = FirstLevelOfPage(page) + row * kMapColumns;
        // On a page that is not full, rows past the last level get an empty caption, which also
        // clears the number left from the page before.
        ShowCaption(lbRowNumbers[row], first <= kAllLevels ? Number(first) : u"");
    }
}

void frmMap::ShowFigures(int level) {
    // Kept for a locked level as well, so that Update can replace the locked text with figures
    // once the level opens.
    shown_ = level;
    if (level > LastLevel(progress_.BonusLevelCount)) {
        ShowCaption(lbFigures, TextWith(TextId::MapLocked, language_, Number(level)));
        return;
    }
    const LevelRecord& record = progress_.RecordTable[level];
    ShowCaption(lbFigures,
                TextWith(TextId::MapFigures, language_,
                         {Number(level), Number(record.PlayCount), Number(record.ClearCount),
                          Number(record.BestScore), DateOf(record.BestScoreTime, language_),
                          DateOf(record.LastPlayTime, language_)}));
}

void frmMap::ShowTotals() {
    const ProgressTotals totals = TotalsOf(progress_, cannotBeCleared_);
    const std::u16string cleared =
        progress_.BonusLevelCount > 0
            ? TextWith(TextId::MapClearedAll, language_,
                       {Number(totals.clearedRegular), Number(totals.clearedAll)})
            : TextWith(TextId::MapCleared, language_, Number(totals.clearedRegular));
    ShowCaption(lbTotals,
                TextWith(TextId::MapTotals, language_,
                         {cleared, Number(totals.leftBeforeEnding), Number(totals.attempts),
                          Number(totals.clears), Number(totals.bestScoreSum)}));
}

void frmMap::Choose(int level) {
    // Neither Return nor a click checks for a lock, so this is the one test before the callback.
    // The map stays open after the call unless the callback closes it.
    if (level > LastLevel(progress_.BonusLevelCount)) return;
    PlayLevel_(level);
}

}  // namespace bm
