#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/frm_main.h"
#include "app/program.h"
#include "game/board.h"
#include "game/game_state.h"
#include "graphics/picture_stores.h"
#include "platform/geometry.h"
#include "platform/headless/box_font_engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/posix_file_ops.h"
#include "platform/raster/surface.h"
#include "platform/scratch_folder.h"
#include "platform/window_system.h"
#include "records/progress.h"
#include "records/settings_file.h"
#include "text/uc_font.h"

namespace bm::testing_game {

// The w x h area at (ax, ay) of `actual` against the one at (ex, ey) of `expected`; a failure
// names the first pixel that differs.
::testing::AssertionResult SameArea(const Surface& actual, int ax, int ay, const Surface& expected,
                                    int ex, int ey, int w, int h);
// A copy of the w x h area at (x, y).
Surface Crop(const Surface& source, int x, int y, int w, int h);

// The bytes of a file, empty when there is none.
std::string FileBytes(const std::filesystem::path& file);

// Where a cell of the board lies in the main window: the board surface starts at (16, 48).
inline constexpr int kBoardX = 16;
inline constexpr int kBoardY = 48;
// The score bar covers the board surface's top 24 rows on the screen.
inline constexpr int kScoreBarBottom = 72;

// Board-surface pixel inside a cell, for the pure rules (ApplyPress).
Point BoardPixel(const BoardScreen& screen, Cell cell);

// A copy of a game with the player's progress, for the pure rules and for comparing before and
// after.
struct GameSnapshot {
    Game game;
    bm::Progress progress;
};

// The real start-up and main window on the headless backend, with a pinned local time and the
// records file in a scratch folder. Reference pictures (the block sheets, the break strips and
// the bitmap text) come from instances of their own, so the expectations do not share state
// with the game.
class HeadlessGame : public ::testing::Test {
  protected:
    static constexpr LocalDateTime kNow{2026, 3, 14, 6, 9, 26, 53};

    HeadlessGame();
    // The hooks may point into a test's locals, which are gone when the program closes.
    ~HeadlessGame() override;
    // Starts the program with the records and settings files as they stand; tests may write them
    // first. `language` is the desktop's. Once the game has closed, a new start runs a new
    // program on the same files.
    void StartGame(Language language = Language::Japanese, StartOptions options = {});

    frmMain& Main() { return program_->MainWindow(); }
    Game& State() { return program_->State(); }
    Progress& Player() { return program_->Player(); }
    GameSnapshot Snapshot() { return {State(), Player()}; }
    Program& GameProgram() { return *program_; }
    const std::filesystem::path& RecordsFile() const { return recordsFile_; }
    const std::filesystem::path& SettingsFile() const { return settingsFile_; }
    SettingsKeeper& PlayerSettings() { return *settings_; }
    // A place for a play state beside the records, for the tests that start with one.
    std::filesystem::path PlayStateFile() const { return scratch_.Path() / "resume.ini"; }

    // Input at a window pixel, delivered at once: a move, then a press and release there.
    void MoveTo(int x, int y);
    void ClickAt(int x, int y);
    void PointAtCell(Cell cell);
    void PressCell(Cell cell);
    void PressMenuButton(int index);
    // A key pressed and released with the modifiers in `shift` (ShiftMask) held.
    void PressKey(int keyCode, int shift = 0);
    // The player pauses between moves long enough for a sound to end.
    void Pause(int ms = 1000);

    // The sheet and strips of the block set in use now.
    const Surface& Sheet();
    const Surface& Strip(int value);
    // The sheet cell of `value` in sheet row `row`.
    Surface SheetCell(int value, int row);
    // What the board surface shows of a position in its normal look, built cell by cell.
    Surface BoardPicture(const Game& game);

    // Main-window pixel inside a cell of the current level.
    Point WindowPixel(Cell cell);

    BoxFontEngine fonts;
    HeadlessBackend backend{fonts};
    WindowSystem system{backend};
    PictureStores referencePictures;
    UCFont referenceFont;

  private:
    ScratchFolder scratch_{"bm-game"};
    std::filesystem::path recordsFile_;
    std::filesystem::path settingsFile_;
    PosixFileOps files_;
    std::optional<SettingsKeeper> settings_;
    std::optional<Program> program_;
};

}  // namespace bm::testing_game
