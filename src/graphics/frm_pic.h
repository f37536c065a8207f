#pragma once

#include <cstdint>

#include "graphics/display_mode_panel.h"
#include "graphics/picture_stores.h"
#include "platform/window.h"

namespace bm {

// The hidden picture window: the image stores the board and the menu buttons are drawn from,
// and the display-mode panel. The game loads it at start and never shows it, nor calls the
// panel's mode changes; they work all the same for whoever does.
class frmPic : public Window {
  public:
    // Sized to hold the panel with a margin around it.
    static constexpr Rect kBounds = {
        0, 0, DisplayModePanel::kFrameBounds.left + DisplayModePanel::kFrameBounds.width + 8,
        DisplayModePanel::kFrameBounds.top + DisplayModePanel::kFrameBounds.height + 8};

    // Loads the stores' sheets from the embedded assets.
    explicit frmPic(WindowSystem& system);
    // The same with given stores (tests use hand-made ones).
    frmPic(WindowSystem& system, PictureStores stores);

    // The form load: fills the mode list and shows the stored and current modes.
    void Form_Load() { panel_.Load(); }

    PictureStores& Stores() { return stores_; }
    DisplayModePanel& Panel() { return panel_; }

    void ShowCurrentSettings() { panel_.ShowCurrentSettings(); }
    bool CrtSet() { return panel_.CrtSet(); }
    void DispSet(std::int32_t Cw, std::int32_t Ch, std::int32_t Cc) { panel_.DispSet(Cw, Ch, Cc); }
    bool DispUndo() { return panel_.DispUndo(); }

  private:
    PictureStores stores_;
    DisplayModePanel panel_;
};

}  // namespace bm
