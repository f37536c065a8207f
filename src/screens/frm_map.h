#pragma once

#include <array>
#include <functional>

#include "controls/button/title_strip.h"
#include "platform/control_array.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/window.h"
#include "records/progress.h"
#include "records/standings.h"
#include "screens/progress_grid.h"
#include "text/texts.h"

namespace bm {

// The grid of the map: one page of cells, drawn from their looks as the window composes them,
// so the map keeps no picture of its own besides the window's screen.
class MapGrid : public Element {
  public:
    MapGrid(Element& parent, Rect bounds);

    int Page() const { return page_; }
    void ShowPage(int page);
    const MapCellLook& Look(int level) const { return looks_[static_cast<std::size_t>(level)]; }
    // Shows the cell anew when its look changed and it is on the page.
    void SetLook(int level, const MapCellLook& look);

    void Compose(Surface& screen, Point origin, const Rect& clip) const override;

  private:
    std::array<MapCellLook, kAllLevels + 1> looks_{};
    int page_ = 0;
};

// The map of progress: a cell per level with its standing, the level on the board framed, a
// line with the figures of the level pointed at or under the cursor, and the player's totals.
// The arrows and Page Up/Down move the cursor; a click or Return plays the level in the main
// window. Dragged by its title strip; Escape or the close button closes it.
class frmMap : public Window {
  public:
    static constexpr Color kBackground = 0x303030;
    static constexpr int kGridLeft = 44;
    static constexpr int kGridTop = 32;
    static constexpr int kWidth = kGridLeft + kMapGridWidth + 8;
    static constexpr int kHeight = kGridTop + kMapGridHeight + 54;

    // Loaded centred over `over` (which must outlive the map, as must `progress` and the
    // menu-button sheet `PicEnd`). `PlayLevel` plays an open level in the main window.
    frmMap(WindowSystem& system, const Progress& progress, const Surface& PicEnd,
           const Window& over, Language language, std::function<void(int level)> PlayLevel);

    // Shows the closed map as a newly loaded one: centred over `over`, the cursor on the level
    // on the board, the figures of now.
    void OpenAnew();
    // The records or the level on the board changed: the cells, the lines and the frame follow.
    void Update();
    // The solver's answer: `level` cannot be cleared from its first position.
    void MarkCannotBeCleared(int level);

    int CursorLevel() const { return cursor_; }
    // The level whose figures the line shows.
    int ShownLevel() const { return shown_; }
    const LevelSet& CannotBeCleared() const { return cannotBeCleared_; }

    // Built in this order: the lines lie on the window, the close button on the title strip.
    TitleStrip titleStrip;
    MapGrid picGrid;
    // The first level of each row of the page on show.
    ControlArray<Label> lbRowNumbers;
    Label lbFigures;
    Label lbTotals;

  private:
    void SetUpLine(Label& line, Rect at);
    void Form_KeyDown(KeyArgs& args);
    void picGrid_MouseMove(int x, int y);
    void picGrid_MouseDown(int x, int y);
    // The cursor on `level`, with its page and its figures shown.
    void MoveCursor(int level);
    void ShowPage(int page);
    void ShowFigures(int level);
    void ShowTotals();
    // Plays an open level; a locked one cannot be chosen.
    void Choose(int level);
    MapCellLook LookOf(int level) const;

    const Progress& progress_;
    const Window& over_;
    Language language_;
    std::function<void(int)> PlayLevel_;
    LevelSet cannotBeCleared_;
    int cursor_ = 1;
    int shown_ = 1;
};

}  // namespace bm
