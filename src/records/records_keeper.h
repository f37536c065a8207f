#pragma once

#include <filesystem>
#include <system_error>

#include "records/level_record.h"
#include "util/file_ops.h"

namespace bm {

// The records file of a run: read once at start, saved whenever progress is worth keeping.
// Lines the reader could not carry into a save are never lost: before the first save of the run
// the file as it was read is kept beside it, with ".bak" added to its name.
class RecordsKeeper {
  public:
    RecordsKeeper(std::filesystem::path file, FileOps& ops);

    // Fills `table` and returns the BonusLevelCount the unlock rule gives. Throws
    // RecordsUnreadable when the file exists but cannot be read.
    int Load(RecordTable& table);

    struct Saved {
        std::error_code error;  // empty when the records were written
        bool backedUp = false;  // this save first kept the old file as BackupFile()
    };
    Saved Save(const RecordTable& table, int bonusLevelCount);

    const std::filesystem::path& File() const { return file_; }
    std::filesystem::path BackupFile() const;
    // Non-empty lines of the file read that a save would not write back.
    int LinesSetAside() const { return setAside_; }

  private:
    FileOps& ops_;
    std::filesystem::path file_;
    int setAside_ = 0;
    bool backupDue_ = false;
};

}  // namespace bm
