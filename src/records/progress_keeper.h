#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>

#include "records/progress.h"
#include "util/file_ops.h"

namespace bm {

// The one owner of the player's progress for a run, with the records file it comes from and goes
// back to: read once at start, saved whenever progress is worth keeping. Lines the reader could
// not carry into a save are never lost: before the first save of the run the file as it was read
// is kept beside it, with ".bak" added to its name. Nor are the records another copy of the game
// saved meanwhile (it ran when the lock file had been deleted): a save that finds the file on
// disk changed since this run last read or wrote it merges that file in first (MergeRecords).
class ProgressKeeper {
  public:
    // The unlock rule sets aside the levels `cannotBeCleared` proves cannot be cleared.
    ProgressKeeper(std::filesystem::path file, FileOps& ops,
                   CannotBeClearedTest cannotBeCleared = {});

    bm::Progress& Progress() { return progress_; }
    const bm::Progress& Progress() const { return progress_; }

    // Fills the records from the file and opens the levels the unlock rule gives. Throws
    // RecordsUnreadable when the file exists but cannot be read.
    void Load();

    struct Saved {
        std::error_code error;  // empty when the records were written
        bool backedUp = false;  // this save first kept the old file as BackupFile()
    };
    Saved Save();
    // Runs at the start of every save (the lock is checked there, and taken again when lost).
    void BeforeEachSave(std::function<void()> check) { beforeSave_ = std::move(check); }

    const std::filesystem::path& File() const { return file_; }
    std::filesystem::path BackupFile() const;
    // Non-empty lines of the file read that a save would not write back.
    int LinesSetAside() const { return setAside_; }

  private:
    // What tells one version of the file from another: a save renames a new file into place.
    struct FileVersion {
        dev_t device;
        ino_t inode;
        off_t size;
        struct timespec modified;
        bool operator==(const FileVersion& other) const;
    };
    std::optional<FileVersion> VersionOnDisk();
    // Merges the records of a file another copy saved since this run's last read or write.
    std::error_code TakeInOtherSaves();

    FileOps& ops_;
    std::filesystem::path file_;
    CannotBeClearedTest cannotBeCleared_;
    bm::Progress progress_;
    int setAside_ = 0;
    bool backupDue_ = false;
    std::optional<FileVersion> seen_;  // the file as this run last read or wrote it
    std::function<void()> beforeSave_;
};

}  // namespace bm
