#include "records/progress_keeper.h"

#include <algorithm>

#include "records/records_file.h"
#include "records/replace_file.h"

namespace bm {

ProgressKeeper::ProgressKeeper(std::filesystem::path file, FileOps& ops,
                               CannotBeClearedTest cannotBeCleared)
    : ops_(ops), file_(std::move(file)), cannotBeCleared_(std::move(cannotBeCleared)) {}

std::filesystem::path ProgressKeeper::BackupFile() const {
    return file_.string() + ".bak";
}

void ProgressKeeper::Load() {
    const LoadedRecords loaded =
        ReadRecordsFile(file_, progress_.RecordTable, ops_, cannotBeCleared_);
    progress_.BonusLevelCount = loaded.BonusLevelCount;
    setAside_ = loaded.LinesSetAside;
    backupDue_ = setAside_ > 0;
    seen_ = VersionOnDisk();
    // Loaded under the lock: no other copy saves these records now.
    RemoveLeftoverTemporaries(file_, ops_);
    RemoveLeftoverTemporaries(BackupFile(), ops_);
}

bool ProgressKeeper::FileVersion::operator==(const FileVersion& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

std::optional<ProgressKeeper::FileVersion> ProgressKeeper::VersionOnDisk() {
    struct stat info {};
    if (ops_.Stat(file_.c_str(), info) != 0) return std::nullopt;
    return FileVersion{info.st_dev, info.st_ino, info.st_size, info.st_mtim};
}

std::error_code ProgressKeeper::TakeInOtherSaves() {
    const std::optional<FileVersion> onDisk = VersionOnDisk();
    if (!onDisk || onDisk == seen_) return {};
    RecordTable theirs;
    try {
        const LoadedRecords loaded = ReadRecordsFile(file_, theirs, ops_, cannotBeCleared_);
        progress_.BonusLevelCount = std::max(progress_.BonusLevelCount, loaded.BonusLevelCount);
    } catch (const RecordsUnreadable& error) {
        // Records that cannot be seen are not replaced.
        return error.Why();
    }
    MergeRecords(progress_.RecordTable, theirs);
    seen_ = onDisk;
    return {};
}

ProgressKeeper::Saved ProgressKeeper::Save() {
    Saved saved;
    if (beforeSave_) beforeSave_();
    saved.error = TakeInOtherSaves();
    if (saved.error) return saved;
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
    if (!saved.error) seen_ = VersionOnDisk();
    return saved;
}

}  // namespace bm
