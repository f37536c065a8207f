/*
 * Turns the play on the board into a small text file and back into a running game. Saving goes
 * from PlayStateOf through FormatPlayState to a file replacement; loading reads a bounded number
 * of bytes, splits them into keyed lines and parses each value. Only presses are stored, not the
 * board, so ResumePlay rebuilds the level and replays them to regain the positions that undo and
 * redo need. Parsing checks the form of the text alone; whether the level is open and the presses
 * fit is decided in ResumePlay. PlayStateKeeper remembers the state last loaded or written, to
 * spare needless writes.
 */
#include "game/play_state.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>

#include "game/judgement.h"
#include "game/level.h"
#include "game/resolve_move.h"
#include "records/records_file.h"
#include "records/replace_file.h"

namespace bm {
namespace {

constexpr std::string_view kVersionLine = "brindlemoss play state 1";

std::string CellText(Cell cell) {
    return std::to_string(cell.column) + "," + std::to_string(cell.row);
}

// A whole decimal number of digits only, no sign, no blanks.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    // Nine digits at most keep the value below the limit of a 32-bit int: 999999999 still fits.
    if (text.empty() || text.size() > 9) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12x" is refused because the end
    // falls short of the text.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "column,row" of a cell inside the grid.
std::optional<Cell> CellOf(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto column = WholeNumber(text.substr(0, comma));
    const auto row = WholeNumber(text.substr(comma + 1));
    if (!column || !row || *column >= kBoardColumns || *row >= kBoardRows) return std::nullopt;
    return Cell{*column, *row};
}

// The cells of a blank-separated list; an empty text gives an empty list. Two blanks in a row
// fail, since the empty piece between them has no comma.
std::optional<std::vector<Cell>> CellsOf(std::string_view text) {
    std::vector<Cell> cells;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        const auto cell = CellOf(text.substr(0, blank));
        if (!cell) return std::nullopt;
        cells.push_back(*cell);
        text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
    }
    return cells;
}

// The value of each key as it stands in the file, in the order of kKeys.
constexpr std::string_view kKeys[] = {"level", "presses", "made", "current", "lit"};
constexpr std::size_t kKeyCount = std::size(kKeys);

// Fills `values` with views into `bytes`, so the caller's buffer must outlive them. The keys may
// come in any order, but each must stand there exactly once.
bool SplitLines(std::string_view bytes,
                std::array<std::optional<std::string_view>, kKeyCount>& values, std::string& why) {
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        if (end == std::string_view::npos) {
            why = "the last line has no end (the file is cut short)";
            return false;
        }
        const std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end + 1);
        const std::size_t equals = line.find('=');
        // Without an equals sign the key is the whole line, which the check below refuses even
        // when it spells a known key.
        const std::string_view key = line.substr(0, equals);
        const auto known = std::find(std::begin(kKeys), std::end(kKeys), key);
        if (equals == std::string_view::npos || known == std::end(kKeys)) {
            why = "a line that is no key of a play state";
            return false;
        }
        auto& value = values[known - std::begin(kKeys)];
        // An empty value still counts as present, so a second "current=" is refused as well.
        if (value) {
            why = "the key " + std::string(key) + " twice";
            return false;
        }
        value = line.substr(equals + 1);
    }
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        if (!values[i]) {
            why = "no " + std::string(kKeys[i]);
            return false;
        }
    }
    return true;
}

}  // namespace

PlayState PlayStateOf(const Game& game, const Progress& progress, std::optional<Cell> current,
                      bool lit) {
    // A lit look is kept only together with a current cell, because ParsePlayState refuses lit=1
    // without one.
    return {.level = progress.CurrentLevel,
            .presses = game.history.Presses(),
            .pressesMade = game.history.PressesMade(),
            .current = current,
            .lit = current && lit};
}

std::string FormatPlayState(const PlayState& state) {
    std::string text(kVersionLine);
    text += "\nlevel=" + std::to_string(state.level) + "\npresses=";
    for (std::size_t i = 0; i < state.presses.size(); ++i) {
        if (i > 0) text += ' ';
        text += CellText(state.presses[i]);
    }
    text += "\nmade=" + std::to_string(state.pressesMade) + "\ncurrent=";
    if (state.current) text += CellText(*state.current);
    // The closing line break is required: SplitLines takes a last line without one for a file cut
    // short.
    text += state.lit ? "\nlit=1\n" : "\nlit=0\n";
    return text;
}

std::optional<PlayState> ParsePlayState(std::string_view bytes, std::string& why) {
    // The prefix test comes first, so substr never starts past the end. The line break must follow
    // at once, or a version line ending in 10 would pass for this one.
    if (!bytes.starts_with(kVersionLine) || bytes.substr(kVersionLine.size(), 1) != "\n") {
        why = "not a play state of this version";
        return std::nullopt;
    }
    bytes.remove_prefix(kVersionLine.size() + 1);
    std::array<std::optional<std::string_view>, kKeyCount> values;
    if (!SplitLines(bytes, values, why)) return std::nullopt;
    PlayState state;
    const auto level = WholeNumber(*values[0]);
    const auto presses = CellsOf(*values[1]);
    const auto made = WholeNumber(*values[2]);
    // No cell can mean an empty value or a malformed one; the check below tells them apart by
    // looking at the text again.
    const auto current = values[3]->empty() ? std::optional<Cell>() : CellOf(*values[3]);
    const bool lit = *values[4] == "1";
    if (!level || !presses || !made || (!values[3]->empty() && !current) ||
        (!lit && *values[4] != "0") || (lit && !current)) {
        why = "a value that is not what its key takes";
        return std::nullopt;
    }
    state.level = *level;
    state.presses = *presses;
    state.pressesMade = static_cast<std::size_t>(*made);
    state.current = current;
    state.lit = lit;
    return state;
}

std::optional<PlayState> ReadPlayStateFile(const std::filesystem::path& file, FileOps& ops,
                                           std::string& why) {
    why.clear();
    // O_NONBLOCK: a FIFO in the file's place must not hold up the start.
    const int fd = ops.Open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
    if (fd < 0) {
        // A missing file leaves `why` empty, which callers read as no saved play rather than as a
        // failure.
        if (errno != ENOENT && errno != ENOTDIR) why = LastSystemError().message();
        return std::nullopt;
    }
    FileDescriptor descriptor(ops, fd);
    struct stat info {};
    // Asks about the open descriptor, not the path, so the answer holds for the very file that is
    // read next.
    if (ops.FileStat(fd, info) != 0) {
        why = LastSystemError().message();
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        why = NotARegularFile().message();
        return std::nullopt;
    }
    // One byte more than the longest file taken tells a file too long.
    std::string bytes(kMaxPlayStateBytes + 1, '\0');
    std::size_t size = 0;
    // A read may return fewer bytes than asked for, so reading goes on until the end of the file
    // or a full buffer; an interrupted read is simply tried again.
    while (size < bytes.size()) {
        const ssize_t got = ops.Read(fd, bytes.data() + size, bytes.size() - size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            why = LastSystemError().message();
            return std::nullopt;
        }
        if (got == 0) break;
        size += static_cast<std::size_t>(got);
    }
    if (size > kMaxPlayStateBytes) {
        why = "longer than any play state";
        return std::nullopt;
    }
    bytes.resize(size);
    return ParsePlayState(bytes, why);
}

std::error_code WritePlayStateFile(const std::filesystem::path& file, const PlayState& state,
                                   FileOps& ops) {
    return ReplaceFile(file, FormatPlayState(state), ops);
}

std::optional<PlayState> PlayStateKeeper::Load(std::string& why) {
    // A failed load leaves kept_ empty, so the next Keep writes whatever state it is given.
    kept_ = ReadPlayStateFile(file_, ops_, why);
    return kept_;
}

std::error_code PlayStateKeeper::Keep(const PlayState& state) {
    if (kept_ == state) return {};
    const std::error_code error = WritePlayStateFile(file_, state, ops_);
    // After a failed write kept_ stays as it was, so keeping the same state again makes another
    // attempt.
    if (!error) kept_ = state;
    return error;
}

namespace {

// The saved presses replayed on the level as built; false with why at the first that does not
// fit.
bool Replay(Game& game, const std::vector<Cell>& presses, std::string& why) {
    for (std::size_t i = 0; i < presses.size(); ++i) {
        const std::string which =
            "press " + std::to_string(i + 1) + " (" + CellText(presses[i]) + ")";
        // Judged before each press, not after it, so the last saved press may itself have led to a
        // lost position.
        if (JudgeBoard(game.position, game.size).Lost()) {
            why = which + " follows a lost position";
            return false;
        }
        const MoveResult move = ResolveMove(game.position, game.size, presses[i]);
        if (!move.IsMove()) {
            why = which + " breaks nothing";
            return false;
        }
        // A clear is never added to the history in play, since the next level is built at once; a
        // saved list holding one cannot be replayed.
        if (move.cleared) {
            why = which + " clears the level, which moves on to the next";
            return false;
        }
        game.position = move.after;
        game.history.Add(game.position, presses[i]);
    }
    return true;
}

}  // namespace

bool ResumePlay(Game& game, Progress& progress, GameView& view, const PlayState& state,
                std::string& why) {
    if (state.level < 1 || state.level > LastLevel(progress.BonusLevelCount)) {
        why = "level " + std::to_string(state.level) + " is not open";
        return false;
    }
    if (state.pressesMade > state.presses.size()) {
        why = "more presses made than the history holds";
        return false;
    }
    // The replay runs on a copy, which replaces the game only once every press has fitted.
    // CurrentLevel has to change before that, because BuildLevel takes the level from it, and is
    // put back on failure.
    Game resumed = game;
    const int level = progress.CurrentLevel;
    progress.CurrentLevel = state.level;
    BuildLevel(resumed, progress);
    if (!Replay(resumed, state.presses, why)) {
        progress.CurrentLevel = level;
        return false;
    }
    // All presses were replayed, so the history stands at its end; with 5 presses and 3 made, two
    // undos lead back while redo keeps the other two.
    for (std::size_t i = state.pressesMade; i < state.presses.size(); ++i) resumed.history.Undo();
    resumed.position = resumed.history.Now();
    // The attempt was counted at its first break; taking the presses back keeps it counted.
    resumed.position.AttemptCounted = !state.presses.empty();
    game = std::move(resumed);
    view.UseBlockSet(game.position.BlockSet);
    WriteScore(progress, view);
    view.ShowBoard(JudgeAndLock(game));
    return true;
}

}  // namespace bm
