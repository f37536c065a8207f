#include "records/progress_keeper.h"

#include "records/records_file.h"
#include "records/replace_file.h"

namespace bm {

ProgressKeeper::ProgressKeeper(std::filesystem::path file, FileOps& ops)
    : ops_(ops), file_(std::move(file)) {}

std::filesystem::path ProgressKeeper::BackupFile() const {
    return file_.string() + ".bak";
}

void ProgressKeeper::Load() {
    const LoadedRecords loaded = ReadRecordsFile(file_, progress_.RecordTable, ops_);
    progress_.BonusLevelCount = loaded.BonusLevelCount;
    setAside_ = loaded.LinesSetAside;
    backupDue_ = setAside_ > 0;
    // Loaded under the lock: no other copy saves these records now.
    RemoveLeftoverTemporaries(file_, ops_);
    RemoveLeftoverTemporaries(BackupFile(), ops_);
}

ProgressKeeper::Saved ProgressKeeper::Save() {
    Saved saved;
    if (backupDue_) {
        // Without the copy the save would drop the lines set aside: better not save at all.
        saved.error = CopyFile(file_, BackupFile(), ops_);
        // A file that has gone meanwhile took its lines with it: nothing is left to keep.
        if (saved.error == std::errc::no_such_file_or_directory) saved.error.clear();
        if (saved.error) return saved;
        backupDue_ = false;
        saved.backedUp = true;
    }
    saved.error =
        ReplaceFile(file_, FormatRecords(progress_.RecordTable, progress_.BonusLevelCount), ops_);
    return saved;
}

}  // namespace bm
