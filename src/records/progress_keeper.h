#pragma once

#include <filesystem>
#include <system_error>

#include "records/progress.h"
#include "util/file_ops.h"

namespace bm {

// The one owner of the player's progress for a run, with the records file it comes from and goes
// back to: read once at start, saved whenever progress is worth keeping. Lines the reader could
// not carry into a save are never lost: before the first save of the run the file as it was read
// is kept beside it, with ".bak" added to its name.
class ProgressKeeper {
  public:
    ProgressKeeper(std::filesystem::path file, FileOps& ops);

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

    const std::filesystem::path& File() const { return file_; }
    std::filesystem::path BackupFile() const;
    // Non-empty lines of the file read that a save would not write back.
    int LinesSetAside() const { return setAside_; }

  private:
    FileOps& ops_;
    std::filesystem::path file_;
    bm::Progress progress_;
    int setAside_ = 0;
    bool backupDue_ = false;
};

}  // namespace bm
