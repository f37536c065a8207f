#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "game/board.h"
#include "game/game_state.h"
#include "game/game_view.h"
#include "records/progress.h"
#include "util/file_ops.h"

namespace bm {

// What is on the board, kept from run to run so that a new start comes back to it: the level,
// the presses made on it since it was built (those redo would replay included), how many of
// them reached the board's position, and the current cell with whether it shows its hover look.
struct PlayState {
    int level = 1;
    std::vector<Cell> presses;
    std::size_t pressesMade = 0;
    std::optional<Cell> current;
    bool lit = false;

    bool operator==(const PlayState&) const = default;
};

// What a start found of the last run's play: the state, or why there is none it can use (empty
// when there is no file).
struct SavedPlay {
    std::optional<PlayState> state;
    std::string why;
    // The file was read and there was none: a start stands where one without it stands.
    bool absent = false;
};

// The play state of a game on the board.
PlayState PlayStateOf(const Game& game, const Progress& progress, std::optional<Cell> current,
                      bool lit);

// The file: UTF-8 text, the version line first, then one key=value a line:
//
//   brindlemoss play state 1
//   level=7
//   presses=1,10 2,9 0,10      (column,row each, blank-separated; empty for none)
//   made=3
//   current=1,10               (empty for none)
//   lit=1                      (1: the current cell shows its hover look, 0: it does not)
std::string FormatPlayState(const PlayState& state);

// The play state the bytes hold, or nothing with why not in `why`: another version line, a key
// missing, doubled or unknown, a value that is not what its key takes.
std::optional<PlayState> ParsePlayState(std::string_view bytes, std::string& why);

// The longest file taken: a level holds at most 88 blocks, so at most 44 presses, and any file
// longer than this is not one the game wrote.
inline constexpr std::size_t kMaxPlayStateBytes = 4096;

// Reads and parses the file. Nothing, with `why` empty, when there is no file; nothing with why
// when it cannot be used (not a regular file, longer than kMaxPlayStateBytes, unreadable or not
// a play state).
std::optional<PlayState> ReadPlayStateFile(const std::filesystem::path& file, FileOps& ops,
                                           std::string& why);
// Writes the file as the records are written: a temporary file, flushed, renamed over it.
std::error_code WritePlayStateFile(const std::filesystem::path& file, const PlayState& state,
                                   FileOps& ops);

// The play state file of a run. The records file's lock guards it too: the one game that holds
// a records file is the one writer of its play state.
class PlayStateKeeper {
  public:
    PlayStateKeeper(std::filesystem::path file, FileOps& ops) : file_(std::move(file)), ops_(ops) {}

    const std::filesystem::path& File() const { return file_; }
    // ReadPlayStateFile.
    std::optional<PlayState> Load(std::string& why);
    // Writes the state unless it is the one the file holds already.
    std::error_code Keep(const PlayState& state);

  private:
    std::filesystem::path file_;
    FileOps& ops_;
    std::optional<PlayState> kept_;
};

// Builds the saved level and replays its presses through ResolveMove, counting nothing in the
// records (the attempt was counted when it was played), then stands where the history stood and
// shows it as a build does: block set, score bar, board with its judgement (a lost position
// locks the board). False, with `why` and the game and progress untouched, when the state does
// not fit: a level not open now, a current cell off the grid, a press that breaks nothing, that
// follows a lost position or that clears the board (a clear moves on to the next level), or more
// presses made than there are.
bool ResumePlay(Game& game, Progress& progress, GameView& view, const PlayState& state,
                std::string& why);

}  // namespace bm
