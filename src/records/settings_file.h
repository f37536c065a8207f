#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "util/file_ops.h"

namespace bm {

// The player's settings file: UTF-8, one "key=value" a line. The first value of each key is its
// default, and the defaults give the game as it always was.
inline constexpr char kSettingsFileName[] = "settings.ini";
// A settings file is a few lines; anything larger is not one, and is not read into memory.
inline constexpr std::size_t kMaxSettingsBytes = 64 * 1024;

enum class LanguageChoice { Automatic, Japanese, English };
enum class StartChoice { Resume, Level1 };

// The sizes the player may choose, in percent; 0 is the desktop's own (Automatic).
inline constexpr int kAutomaticSize = 0;
inline constexpr int kSizeChoices[] = {kAutomaticSize, 100, 150, 200, 300};

struct Settings {
    bool sound = true;
    int size = kAutomaticSize;
    LanguageChoice language = LanguageChoice::Automatic;
    bool marks = false;
    StartChoice start = StartChoice::Resume;

    bool operator==(const Settings&) const = default;
};

// A file's settings, with its lines as they were, so that a write keeps its comments and the keys
// the game does not know.
struct SettingsText {
    Settings settings;
    std::vector<std::string> lines;
    // Why the bytes were not taken as a settings file (not UTF-8, a NUL byte, too large); its
    // settings are then the defaults and it has no lines.
    std::optional<std::string> refused;
};

// Reads settings from a file's bytes. A key the game knows with a value it does not takes that
// key's default; spaces around keys and values, CR LF line ends and a byte-order mark are
// accepted; a key named twice takes its last value.
SettingsText ParseSettings(std::string_view bytes);

// The file's bytes for `settings`: the lines kept, each known key's line with its new value, and
// the known keys the lines lack added at the end.
std::string FormatSettings(const std::vector<std::string>& lines, const Settings& settings);

// The file's settings; a missing file (or folder) gives the defaults with no complaint. A file
// that cannot be read (a folder in its place, no permission, not a regular file) gives the
// defaults and says why in `refused`. A symbolic link is followed.
SettingsText ReadSettingsFile(const std::filesystem::path& file, FileOps& ops);

// Writes `settings` over `text`'s lines to `file`, atomically (through a temporary file and a
// rename; a link is written through). The old file stays as it was on failure.
std::error_code WriteSettingsFile(const std::filesystem::path& file, const SettingsText& text,
                                  const Settings& settings, FileOps& ops);

// The one owner of the player's settings for a run, with the file they come from and go back to:
// read once at start, written at once on every change. Without a file (no folder can hold it)
// the settings live for the run only.
class SettingsKeeper {
  public:
    SettingsKeeper(std::filesystem::path file, FileOps& ops) : file_(std::move(file)), ops_(ops) {}

    // Reads the file; returns why it was not taken, when it exists but is no settings file.
    std::optional<std::string> Load();
    const Settings& Current() const { return text_.settings; }
    // Takes `settings` and writes them; the error when the file could not be written.
    std::error_code Change(const Settings& settings);
    const std::filesystem::path& File() const { return file_; }

  private:
    std::filesystem::path file_;
    FileOps& ops_;
    SettingsText text_;
};

}  // namespace bm
