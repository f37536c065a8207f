#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace bm {

// What decides where the records live, as the system reports it.
struct RecordsPlaceFacts {
    bool installedCopy = false;              // built to be installed (BM_INSTALLED_RECORDS)
    std::string programFolder;               // ends with "/"
    bool programFolderWritable = false;      // the player may create files there
    std::optional<std::string> xdgDataHome;  // $XDG_DATA_HOME, when set
    std::optional<std::string> home;         // $HOME, when set
    std::string passwordHome;                // the password database's home ("" when none)
};

struct RecordsPlace {
    std::filesystem::path file;
    // The folder to create (mode 0700) before the file can be written; empty beside the program.
    std::filesystem::path dataFolder;
};

// The records file beside the program when the player may write there (a build folder, a copy
// in a home folder) and this is not the installed copy; otherwise, and always for the installed
// copy whoever runs it, Brindlemoss.ini in $XDG_DATA_HOME/brindlemoss/, where
// $XDG_DATA_HOME defaults to ~/.local/share and is ignored when empty or relative. The home is
// $HOME, or the password database's when $HOME is unset, empty or relative. Nothing when no
// home can be found.
std::optional<RecordsPlace> LocateRecords(const RecordsPlaceFacts& facts);

// The facts of this process: how it was built, its own folder, the environment, the password
// database.
RecordsPlaceFacts ProbeRecordsPlace();

// Makes the place's data folder when it is missing, once the game knows it can run. A folder
// that cannot be made is said on stderr but is no reason to stop: the game plays from empty
// records and its save reports the failure.
void MakeRecordsFolder(const RecordsPlace& place);

}  // namespace bm
