#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace bm {

// The files the game keeps for the player from run to run. Each has a row in the table of
// places (records_location.cpp): its name and the XDG folder the installed copy keeps it in.
enum class KeptFile {
    Records,    // Brindlemoss.ini, the player's data: $XDG_DATA_HOME
    PlayState,  // resume.ini, what is on the board: $XDG_STATE_HOME
    Settings,   // settings.ini, the player's choices: $XDG_CONFIG_HOME
};

inline constexpr char kPlayStateFileName[] = "resume.ini";

// What decides where the kept files live, as the system reports it.
struct RecordsPlaceFacts {
    bool installedCopy = false;                // built to be installed (BM_INSTALLED_RECORDS)
    std::string programFolder;                 // ends with "/"
    bool programFolderWritable = false;        // the player may create files there
    std::optional<std::string> xdgDataHome;    // $XDG_DATA_HOME, when set
    std::optional<std::string> xdgStateHome;   // $XDG_STATE_HOME, when set
    std::optional<std::string> xdgConfigHome;  // $XDG_CONFIG_HOME, when set
    std::optional<std::string> home;           // $HOME, when set
    std::string passwordHome;                  // the password database's home ("" when none)
};

struct KeptPlace {
    std::filesystem::path file;
    // The folder to create (mode 0700) before the file can be written; empty beside the program.
    std::filesystem::path folder;
};

// The installed copy, whoever runs it, keeps each file in its XDG folder: $XDG_DATA_HOME (by
// default ~/.local/share), $XDG_STATE_HOME (by default ~/.local/state) or $XDG_CONFIG_HOME (by
// default ~/.config), then brindlemoss/; an
// XDG variable that is empty or relative is ignored. The home is $HOME, or the password
// database's when $HOME is unset, empty or relative. Any other copy keeps every file beside its
// records, and its records beside the program when the player may write there (a build folder,
// a copy in a home folder), in the data folder otherwise. Nothing when no home can be found.
std::optional<KeptPlace> LocateKeptFile(KeptFile kind, const RecordsPlaceFacts& facts);

// The facts of this process: how it was built, its own folder, the environment, the password
// database.
RecordsPlaceFacts ProbeRecordsPlace();

// Makes the place's folder when it is missing, once the game knows it can run. A folder that
// cannot be made is said on stderr but is no reason to stop: the game plays from empty records
// and its save reports the failure.
void MakeKeptFolder(const KeptPlace& place);

}  // namespace bm
