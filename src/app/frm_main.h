#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include "app/first_position_checks.h"
#include "app/hint_asker.h"
#include "app/level_notice_asker.h"
#include "controls/button/title_strip.h"
#include "game/board.h"
#include "game/board_drawing.h"
#include "game/current_cell.h"
#include "game/game_state.h"
#include "game/game_view.h"
#include "game/play_state.h"
#include "game/score_bar.h"
#include "graphics/picture_stores.h"
#include "platform/control_array.h"
#include "platform/picture_box.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "records/progress_keeper.h"
#include "records/settings_file.h"
#include "screens/main_keys.h"
#include "screens/title_menu.h"
#include "text/texts.h"
#include "text/uc_font_control.h"
#include "util/wait.h"

namespace bm {

class frmAbout;
class frmSettings;
class frmHelp;
class frmMap;
class frmScore;

// The main window: the title strip with the five menu buttons, the score bar and the board.
// Its event handlers hand presses and menu actions to the game layer, which runs them and tells
// the window, as their view, what to show: the break animation with its sound, the board, the
// score bar, the celebration and the ending.
class frmMain : public Window, private GameView {
  public:
    // The menu actions, by button index.
    enum Action : int {
        kRecords = 0,
        kPrevious = 1,
        kRestart = 2,
        kNext = 3,
        kExit = 4,
        kMenu = 5  // the menu button, left of the records button
    };

    // Every text of the window and of the screens it opens speaks the language the settings
    // choose, `desktopLanguage` when they leave it to the desktop. With a play state
    // keeper the window writes what is on the board at every change of position or level and at
    // the exit.
    frmMain(WindowSystem& system, Game& game, ProgressKeeper& progress, SettingsKeeper& settings,
            PictureStores& pictures, Language desktopLanguage,
            PlayStateKeeper* playState = nullptr);
    ~frmMain() override;

    // The load event: lays the window out, configures the buttons and comes back to the saved
    // play when it can be used, or builds level 1.
    void Load(const SavedPlay& saved = {});

    // What is on the board, as the play state keeps it.
    PlayState CurrentPlayState() const;

    // Click of UcBtnClose(i); also performed directly (Escape performs kExit). A change of level
    // saves the records, as a cleared level does: at most the level in play is lost on a crash.
    void UcBtnClose_Click(int index);

    // The desktop's close request (window manager, SIGTERM, SIGINT, SIGHUP): leaves as the exit
    // button does. During the ending it first finishes the ending as a click would, so the extra
    // levels open and are saved.
    void CloseRequest();

    // Writes the records and tells stderr what went wrong; a failure during play goes no further
    // (the exit asks). Also the last act when the display is lost.
    std::error_code Save();

    // The ending screen while it is shown.
    Window* EndingScreen() const { return ending_; }
    // The records screen while it is open.
    frmScore* ScoreScreen() const;
    // The help window while it is open.
    frmHelp* HelpScreen() const;
    // The map of progress while it is open.
    frmMap* MapScreen() const;
    // The settings window while it is open.
    frmSettings* SettingsScreen() const;
    // The About window while it is open.
    frmAbout* AboutScreen() const;
    // The title strip's menu, open or closed.
    const TitleMenu& Menu() const { return menu_; }

    // The current cell: the one the pointer last lay over or the arrow keys moved to. None before
    // the first and after a level is built.
    std::optional<Cell> CurrentCell() const { return play_.HoverCell; }

    // The process exit status once the window has closed: 1 when the records could not be saved.
    int ExitStatus() const { return exitStatus_; }

    // Built in this order, so the score bar lies above the board's top rows.
    PictureBox PicMain;
    PictureBox PicScore;
    PictureBox PicStatusUp;
    ControlArray<UcButton> UcBtnClose;
    UCFontControl UCFont1;
    // Over everything else of the window while it is open.
    TitleMenu menu_;

  private:
    void ConfigureMenuButtons();
    // Menu action 0: opens the records screen, or brings the open one to the front; either way
    // its list is rebuilt.
    void OpenScoreScreen();
    // The menu button and F10: opens the menu under the button, or closes the open one.
    void ToggleMenu();
    void OpenAbout();
    // Opens the dialog `make` makes, or brings the open one to the front.
    template <class Dialog, class Make>
    void OpenDialog(std::unique_ptr<Dialog>& dialog, const Make& make);
    // Ctrl+, and the menu: opens the settings window, or brings the open one to the front.
    void OpenSettings();
    // What the settings window changed, in force at once and saved.
    void ApplySettings(const Settings& settings);
    // Every window in `language`: this one drawn anew, the others loaded anew when next opened.
    void SwitchLanguage(Language language);
    // F1: opens the help window, or brings the open one to the front.
    void OpenHelp();
    // L: opens the map of progress, or brings the open one to the front.
    void OpenMap();
    // The saved play's level and position on the board, with its current cell; false when there
    // is none or it cannot be used (said on stderr).
    bool ResumeSavedPlay(const SavedPlay& saved);
    // Writes the play state, after a change of position or level; a failure is said on stderr
    // once.
    void KeepPlayState();
    void KeepPlayState(const PlayState& state);
    // The level the records screen chose (CurrentLevel) built and shown, then saved as any
    // change of level is.
    void ShowChosenLevel();
    // A level chosen on the map, played as one chosen on the records screen; the records screen
    // frames it when it next opens.
    void PlayMapLevel(int level);
    // The records changed: the open map shows it.
    void UpdateMap();

    // GameView
    void UseBlockSet(int blockSet) override;
    void ShowScore() override;
    void ShowBoard(const Judgement& judgement) override;
    void ShowPressed(Cell cell) override;
    void ShowBreak(Cell cell) override;
    void ShowEmptied(Cell cell) override;
    void KeepRecords() override;
    void ShowCheer(const CheerWordChoice& words) override;
    void Pause(double seconds) override;
    void ShowEnding() override;
    // The solver is asked about the level on the worker; a level that cannot be cleared from its
    // first position says so over the board, as the hint's notices do, and stays playable.
    void LevelBuilt(int level) override;
    // Menu action 4: the input still pending runs, the records are saved, every window closes.
    void Exit();
    // The exit save: asks whether to try again while it fails; a close request meanwhile is No.
    void SaveBeforeExit();

    void PicMain_MouseDown(int x, int y);
    void PicMain_MouseMove(int x, int y);
    void Form_KeyDown(KeyArgs& args);
    void RunKeyCommand(KeyCommand command);
    // An arrow key: the current cell moves between blocks, unless the board is locked.
    void MoveCurrentCell(Arrow arrow);
    // After a key changed the board: the current cell shows its hover look again, so that the
    // player still sees where the keys stand.
    void ReshowCurrentCell();
    // Undo or redo, with all it redraws sent to the screen at once.
    void TakeBack(bool (*step)(Game&, Progress&, GameView&));

    // Presses a cell of the board, as a click there does.
    void PressCell(Cell cell);

    // Makes `cell` current: the cell current before returns to its normal look, and `cell` takes
    // the hover look when it holds a block. Returns whether it does.
    bool ShowCurrentCell(Cell cell);
    // H: a hint for the board on screen, worked out away from the window.
    void AskHint();
    // The answer, while the board is the one asked about: the block to press becomes the current
    // cell and flashes its hover look twice; a notice stays on the board for a while.
    void ShowHint(const Board& askedAbout, const Hint& hint);
    void HintFlash_Timer();
    void HintNotice_Timer();
    // A notice over the board for a while, as the hint's: gone with the next move.
    void ShowNotice(TextId text);
    // M: the sound on or off, saved at once.
    void ToggleSound();
    // Takes the player's new settings and saves them; a failure is said on stderr.
    void ChangeSettings(const Settings& settings);
    // Whether the board is still the one the flash or the notice is about.
    bool HintStands() const;
    // Draws a cell of the board surface's image in a look (a row) of the block sheet.
    void DrawCellLook(Cell cell, SheetRow sheetRow);

    const Surface& Sheet() const { return pictures_.PicBlock(game_.position.BlockSet); }
    // The player's progress, held by the keeper.
    Progress& Player() { return progress_.Progress(); }

    Game& game_;
    ProgressKeeper& progress_;
    SettingsKeeper& settings_;
    PictureStores& pictures_;
    PlayStateKeeper* playState_;
    bool playStateFailed_ = false;
    Language language_;
    ScoreBarLines scoreShown_;  // what the score bar shows
    PacedWait wait_;
    std::shared_ptr<const std::vector<std::uint8_t>> chuo_;
    std::shared_ptr<const PointerImage> hand_;
    Window* ending_ = nullptr;
    // Loaded when it is first shown, discarded when the next opening loads it anew.
    std::unique_ptr<frmScore> score_;
    std::unique_ptr<frmHelp> help_;
    std::unique_ptr<frmAbout> about_;
    std::unique_ptr<frmSettings> settingsWindow_;
    Language desktopLanguage_ = Language::Japanese;
    // Kept between openings, with what the solver found of the levels' first positions.
    std::unique_ptr<frmMap> map_;
    std::optional<int> mapChoice_;
    std::optional<FirstPositionChecks> firstPositions_;
    int exitStatus_ = 0;
    bool closeRequested_ = false;
    bool exiting_ = false;
    HintAsker hints_;
    LevelNoticeAsker levelNotices_;
    int builds_ = 0;  // the levels built in the run: an answer about an older build is dropped
    Timer hintFlash_;
    Timer hintNotice_;

    // The window's own state of play, beside the game's: where the player's keys and pointer
    // stand (it shows the hover look when it holds a block) and the hint on show.
    struct PlayOnScreen {
        std::optional<Cell> HoverCell;
        // The current cell shows its hover look: the pointer or the keys made it current, and
        // the board has not been drawn whole since.
        bool lit = false;
        // A key made it current (or pressed it): it shows the focus frame over its hover look.
        bool keyFocus = false;
        // What the flash or the notice on show is about; a move or another level ends it.
        Board hintBoard;
        Cell hintCell;
        // The looks of the flash still to come, the normal and the hover look in turn.
        int flashLooksLeft = 0;
    };
    PlayOnScreen play_;
};

}  // namespace bm
