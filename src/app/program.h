#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "game/game_state.h"
#include "game/play_state.h"
#include "graphics/frm_pic.h"
#include "platform/instance_guard.h"
#include "platform/posix_file_ops.h"
#include "platform/window_system.h"
#include "records/progress_keeper.h"
#include "records/settings_file.h"
#include "text/texts.h"

namespace bm {

class frmMain;

// The embedded menu-button sheet whose captions speak `language`.
std::string_view MenuButtonSheet(Language language);

// The language the player's settings choose; Automatic takes the desktop's.
Language ChosenLanguage(const Settings& settings, Language desktop);

// How a start begins, beside the player's settings.
struct StartOptions {
    // Where the play state lives; none: the game neither resumes nor keeps one.
    std::optional<std::filesystem::path> playStateFile;
};

// The program's start-up and what lasts the whole run: the player's progress with its records
// file, the game on the board, the hidden picture window and the main window.
class Program {
  public:
    // Every window speaks the language the settings choose, `desktopLanguage` when they leave
    // it to the desktop; `settings` (loaded, and outliving the program) are the player's, which
    // the settings window changes.
    Program(WindowSystem& system, std::filesystem::path recordsFile, Language desktopLanguage,
            SettingsKeeper& settings, StartOptions options = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Reads the records, builds the break strips and shows the main window on the level and
    // position of the play state, or on level 1 when there is none it can use. Throws
    // RecordsUnreadable when the records file exists but cannot be read: the game does not start
    // on records it cannot see, so it never replaces them.
    void Start();
    // Before each save the lock on the records is checked, and taken again when another program
    // deleted its file; stderr says when it was.
    void KeepLock(InstanceGuard& guard);
    // Runs the event loop until the main window has closed; returns the exit status.
    int Run();

    Game& State() { return game_; }
    Progress& Player() { return progress_.Progress(); }
    frmMain& MainWindow() { return *main_; }
    frmPic& PictureWindow() { return *pictures_; }
    const std::filesystem::path& RecordsFile() const { return progress_.File(); }

  private:
    WindowSystem& system_;
    Language desktopLanguage_;
    SettingsKeeper& settings_;
    PosixFileOps files_;
    ProgressKeeper progress_;
    std::optional<PlayStateKeeper> playState_;
    Game game_;
    std::unique_ptr<frmPic> pictures_;
    std::unique_ptr<frmMain> main_;
};

}  // namespace bm
