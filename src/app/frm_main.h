#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "controls/button/uc_button.h"
#include "game/board.h"
#include "game/game_state.h"
#include "game/game_view.h"
#include "graphics/picture_stores.h"
#include "platform/control_array.h"
#include "platform/picture_box.h"
#include "platform/window.h"
#include "text/uc_font_control.h"
#include "util/wait.h"

namespace bm {

// The main window: the title strip with the five menu buttons, the score bar and the board.
// Its event handlers hand presses and menu actions to the game layer, which runs them and tells
// the window, as their view, what to show: the break animation with its sound, the board, the
// score bar, the celebration and the ending.
class frmMain : public Window, private GameView {
  public:
    // The menu actions, by button index.
    enum Action : int { kRecords = 0, kPrevious = 1, kRestart = 2, kNext = 3, kExit = 4 };

    frmMain(WindowSystem& system, GameState& state, PictureStores& pictures,
            std::filesystem::path recordsFile);

    // The load event: lays the window out, configures the buttons and builds level 1.
    void Load();

    // Click of UcBtnClose(i); also performed directly (Escape performs kExit).
    void UcBtnClose_Click(int index);

    // The ending screen while it is shown.
    Window* EndingScreen() const { return ending_; }

    // The process exit status once the window has closed: 1 when the records could not be saved.
    int ExitStatus() const { return exitStatus_; }

    // Built in this order, so the score bar lies above the board's top rows.
    PictureBox PicMain;
    PictureBox PicScore;
    PictureBox PicStatusUp;
    ControlArray<UcButton> UcBtnClose;
    UCFontControl UCFont1;

  private:
    void ConfigureMenuButtons();

    // GameView
    void UseBlockSet(int blockSet) override;
    void ShowScore() override;
    void ShowBoard(const Judgement& judgement) override;
    void ShowPressed(Cell cell) override;
    void ShowBreak(Cell cell) override;
    void ShowEmptied(Cell cell) override;
    void ShowCheer(const CheerWordChoice& words) override;
    void Pause(double seconds) override;
    void ShowEnding() override;

    void PicMain_MouseDown(int x, int y);
    void PicMain_MouseMove(int x, int y);
    void Form_KeyDown(KeyArgs& args);

    // The cell last under the pointer, kept in PicMain's tag as "column,row".
    std::optional<Cell> HoverCell() const;
    void SetHoverCell(Cell cell);
    const Surface& Sheet() const { return pictures_.PicBlock(state_.BlockSet); }

    GameState& state_;
    PictureStores& pictures_;
    std::filesystem::path recordsFile_;
    PacedWait wait_;
    std::shared_ptr<const std::vector<std::uint8_t>> chuo_;
    std::shared_ptr<const PointerImage> hand_;
    Window* ending_ = nullptr;
    int exitStatus_ = 0;
};

}  // namespace bm
